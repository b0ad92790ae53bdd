// quenmar-cli: round mazes without a window, for worksheets and pictures.
#include <csignal>
#include <cstdio>
#include <string>

#include "Batch.h"
#include "CliOptions.h"
#include "Documents.h"

int main(int argc, char** argv) {
    // A file size limit fails the write, reported like any other failure,
    // instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    CliOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("quenmar-cli 2.12");
        return 0;
    }
    if (!CheckOutputs(options, error)) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 2;
    }
    AfxToolInit(argc, argv);
    if (!RunBatch(options, options.quiet ? nullptr : stdout, options.quiet ? nullptr : stderr,
                  error)) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
