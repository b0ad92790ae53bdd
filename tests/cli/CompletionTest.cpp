// SPDX-License-Identifier: MIT
// The shell completions of quenmar-cli, asked as the shells ask them: every
// option the help names is offered after "--", the values of an option that
// takes one of a few after it, and every option offered is one the tool
// takes.
#include <QString>
#include <regex>
#include <set>
#include <string>

#include "ToolFixture.h"

namespace {

// Every long option the help names.
std::set<std::string> OptionsOf(const std::string& text) {
    std::set<std::string> options;
    const std::regex option(R"(--[a-z][a-z-]*[a-z])");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
        options.insert(it->str());
    }
    return options;
}

std::string Folder() {
    return QUENMAR_COMPLETIONS_DIR;
}

// What bash's completion offers for the words typed, the last one being
// completed.
std::string Bash(const std::string& words) {
    return Shell(Folder(),
                 "bash -c 'source /usr/share/bash-completion/bash_completion; "
                 "source quenmar-cli.bash; COMP_WORDS=(quenmar-cli " +
                     words +
                     "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                     "_quenmar_cli; printf \"%s\\n\" \"${COMPREPLY[@]}\"'")
        .out;
}

std::string Fish(const std::string& line) {
    return Shell(Folder(),
                 "fish --no-config -c 'source quenmar-cli.fish; complete -C \"" + line + "\"'")
        .out;
}

TEST_F(Tool, EveryShellCompletesEveryOptionAndTheValuesOfTheFewChoices) {
    const std::set<std::string> helped = OptionsOf(Cli("--help").out);
    ASSERT_GT(helped.size(), 25u);
    const std::set<std::string> zsh = OptionsOf(Shell(Folder(), "cat _quenmar-cli").out);
    const std::string bash = Bash("--");
    const std::string fish = Fish("quenmar-cli --");
    for (const std::string& option : helped) {
        EXPECT_NE(bash.find(option + "\n"), std::string::npos) << "bash: " << option;
        EXPECT_NE(fish.find(option + "\t"), std::string::npos) << "fish: " << option;
        EXPECT_TRUE(zsh.count(option)) << "zsh: " << option;
    }
    // Nothing offered that the tool does not take.
    for (const std::set<std::string>& offered : {OptionsOf(bash), OptionsOf(fish), zsh}) {
        for (const std::string& option : offered) {
            EXPECT_TRUE(helped.count(option)) << option << " is offered but not in the help";
        }
    }
    EXPECT_EQ(Shell(Folder(), "zsh -n _quenmar-cli").status, 0);
    // The few choices of an option, after it.
    EXPECT_EQ(Bash("--ink \\\"\\\""), "colour\nblack\ncontrast\n");
    EXPECT_EQ(Bash("--per-page \\\"\\\""), "1\n2\n4\n6\n9\n");
    EXPECT_EQ(Bash("--ink c"), "colour\ncontrast\n");
    EXPECT_EQ(Bash("--q"), "--quiet\n");
    const std::string papers = Fish("quenmar-cli --paper ");
    for (const char* paper : {"a4\t", "letter\t", "6x9in\t", "8.5x11in\t"}) {
        EXPECT_NE(papers.find(paper), std::string::npos) << paper << papers;
    }
}

}  // namespace
