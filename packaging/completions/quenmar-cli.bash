# SPDX-License-Identifier: MIT
# Bash completion for quenmar-cli: its options, and the values of those that
# take one of a few.
_quenmar_cli() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --size) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9" -- "$cur")); return ;;
        --style) COMPREPLY=($(compgen -W "classic corridors branches uniform help" -- "$cur")); return ;;
        --difficulty) COMPREPLY=($(compgen -W "easy medium hard 1 2 3 4 5 6 7 8 9 10" -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "png svg pdf bmp" -- "$cur")); return ;;
        --ink) COMPREPLY=($(compgen -W "colour black contrast" -- "$cur")); return ;;
        --paper) COMPREPLY=($(compgen -W "a4 a5 letter legal 6x9in 8x10in 8.5x8.5in 8.5x11in" -- "$cur")); return ;;
        --per-page|--answers-per-page) COMPREPLY=($(compgen -W "1 2 4 6 9" -- "$cur")); return ;;
        -o|--out) COMPREPLY=($(compgen -f -X '!*.@(bmp|png|svg|pdf)' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --worksheet) COMPREPLY=($(compgen -f -X '!*.pdf' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --rings|--loops|--count|-j|--jobs|--seed|--pixels|--gutter|--poster-sheets|--poster-width|--wall-width|--route-width|--title|--instructions)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--help --version --size --rings --style --loops --difficulty
            --count --jobs --seed --out --format --worksheet --pixels --paper --bleed --gutter
            --poster-sheets --poster-width --marks --wall-width --route-width --ink --solution
            --answers --caption --per-page --answers-per-page --title --instructions --name-line
            --quiet" -- "$cur"))
    fi
}
complete -F _quenmar_cli quenmar-cli
