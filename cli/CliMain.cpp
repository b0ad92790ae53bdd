// SPDX-License-Identifier: MIT
#include "CliMain.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "Batch.h"
#include "CliOptions.h"
#include "QuenmarVersion.h"
#include "StandardOutput.h"
#include "StandardStreams.h"
#include "Translate.h"

namespace {

volatile std::sig_atomic_t g_finished = 0;
// What an interrupt says, in the reader's language before any signal comes:
// a handler can only copy bytes.
const char* g_interrupted = "interrupted; ";
const char* g_oneFinished = "%d file finished";
const char* g_manyFinished = "%d files finished";

void AppendNumber(char*& at, long n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
}

// Ctrl+C, a hang-up or a kill: the file being written goes, the finished
// ones stay, and the user is told how many there are.
void OnInterrupt(int sig) {
    CAtomicFile::RemoveTemporaries();
    StandardOutputPicture::DiscardOnInterrupt();
    char message[256] = "\nquenmar-cli: ";
    char* at = message + std::strlen(message);
    char* const last = message + sizeof message - 2;
    auto append = [&](const char* text, size_t length) {
        length = std::min(length, static_cast<size_t>(last - at));
        std::memcpy(at, text, length);
        at += length;
    };
    append(g_interrupted, std::strlen(g_interrupted));
    // The count in its place in the sentence: "%d files finished".
    const char* rest = g_finished == 1 ? g_oneFinished : g_manyFinished;
    const char* number = std::strstr(rest, "%d");
    if (number) {
        append(rest, static_cast<size_t>(number - rest));
        if (last - at > 24) {
            AppendNumber(at, g_finished);
        }
        rest = number + 2;
    }
    append(rest, std::strlen(rest));
    *at++ = '\n';
    const ssize_t ignored = write(STDERR_FILENO, message, static_cast<size_t>(at - message));
    (void)ignored;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Interrupts the user set aside, as nohup does for a hang-up, stay aside.
void CatchUnlessIgnored(int sig) {
    struct sigaction current;
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
        return;
    }
    std::signal(sig, OnInterrupt);
}

// Options that do nothing for what was asked are said to, not silently
// dropped.
void WarnUnused(const CliOptions& o) {
    if (o.pixelsGiven && (o.out.empty() || PictureFormatOf(o.out) != PictureFormat::Png)) {
        std::fprintf(stderr, "quenmar-cli: %s\n",
                     AfxTr(N_("--pixels sizes PNG pictures only; ignored")));
    }
    if (o.caption && o.worksheet.empty()) {
        std::fprintf(stderr, "quenmar-cli: %s\n",
                     AfxTr(N_("--caption goes on worksheet pages only; ignored")));
    }
}

// Whatever was printed must have arrived: a full or closed output fails.
int Finish() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quenmar-cli: %s\n",
                     AfxFormat(AfxTr(N_("the output could not be printed: %s")),
                               std::strerror(errno ? errno : EIO))
                         .c_str());
        return 1;
    }
    return 0;
}

// Starts the drawing tool in this process's place with the same arguments:
// beside this program in the build, or where it is installed. Without /proc
// this program cannot tell where it is, and the tool is looked for only at
// its installed path: never in the working folder, where anyone may have put
// a program of that name. Returns only when it cannot be started, having
// said why.
int HandOver(char** argv) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::vector<std::string> places;
    if (n > 0 && self[0] == '/') {
        self[n] = '\0';
        std::string folder = self;
        folder.erase(folder.find_last_of('/'));
        places.push_back(folder + "/quenmar-cli-draw");
        places.push_back(folder + "/" QUENMAR_DRAWING_TOOL_FROM_BIN "/quenmar-cli-draw");
    } else {
        places.push_back(QUENMAR_DRAWING_TOOL_INSTALLED);
    }
    int why = ENOENT;
    for (const std::string& tool : places) {
        execv(tool.c_str(), argv);
        why = errno;
    }
    std::fprintf(stderr, "quenmar-cli: %s\n",
                 AfxFormat(AfxTr(N_("the drawing tool %s could not be started: %s")),
                           places.back().c_str(), std::strerror(why))
                     .c_str());
    return 1;
}

}  // namespace

int CliMain(int argc, char** argv, const BatchWriters& writers, bool handOverDrawing) {
    // Before anything is opened: a closed standard error must not become a
    // picture that the progress line is then written into.
    if (!AfxEnsureStandardStreams()) {
        return 1;
    }
    CAtomicFile::NewFileMode();  // the umask read while this is the only thread
    // A file size limit fails the write, and a reader that quits a pipe
    // fails the printing of seeds: both reported like any other failure,
    // instead of killing the tool.
    // Made again from the same source, a batch is the same bytes in every
    // time zone: the date a PDF carries is then written as UTC.
    if (std::getenv("SOURCE_DATE_EPOCH")) {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    g_interrupted = AfxTr(N_("interrupted; "));
    g_oneFinished = AfxTrPlural("%d file finished", "%d files finished", 1);
    g_manyFinished = AfxTrPlural("%d file finished", "%d files finished", 2);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        CatchUnlessIgnored(sig);
    }
    CliOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return Finish();
    }
    if (options.styleHelp) {
        std::fputs(StylesText().c_str(), stdout);
        return Finish();
    }
    if (options.version) {
        std::fputs("quenmar-cli " QUENMAR_VERSION "\n" QUENMAR_VERSION_NOTICE, stdout);
        return Finish();
    }
    StandardOutputPicture pipe;
    if (options.out == kStandardOutput && !pipe.Open(options, error)) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 1;
    }
    if (const int status = CheckOutputs(options, error); status != 0) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return status;
    }
    if (handOverDrawing && NeedsDrawing(options)) {
        pipe.Discard();  // the drawing tool makes its own
        return HandOver(argv);
    }
    WarnUnused(options);
    bool done = false;
    // With the picture on the standard output, the seeds go beside the progress.
    std::FILE* seeds = options.quiet ? nullptr : pipe.IsOpen() ? stderr : stdout;
    try {
        done =
            RunBatch(options, writers, seeds, options.quiet ? nullptr : stderr, error, &g_finished);
    } catch (const std::bad_alloc&) {
        // Every file finished is whole and stays; the one being drawn goes.
        error = NotEnoughMemory(options) + "; " + FilesFinished(g_finished);
    }
    if (done && pipe.IsOpen()) {
        done = pipe.Send(error);
    }
    if (!done) {
        std::fprintf(stderr, "quenmar-cli: %s\n", error.c_str());
        return 1;
    }
    return Finish();
}
