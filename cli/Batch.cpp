// SPDX-License-Identifier: MIT
#include "Batch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "AtomicFileGroup.h"
#include "BatchParts.h"
#include "GradedMazes.h"
#include "HelperThread.h"
#include "MazeDifficulty.h"
#include "MazeGeometry.h"
#include "MazeOfRings.h"
#include "MazeSizes.h"
#include "Progress.h"
#include "RasterPictures.h"
#include "SameFile.h"
#include "SvgWallsAhead.h"
#include "Translate.h"

namespace {

std::string Folder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool CheckFolder(const std::string& path, std::string& error) {
    const std::string folder = Folder(path);
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error =
            AfxFormat(AfxTr(N_("cannot write into %s: %s")), folder.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool WritePicture(const CliOptions& o, MazePictures& pictures, const MazeFace& maze,
                  const std::string& path, std::string& error) {
    return pictures.Write(maze, Shown(maze, o.solution), InkFor(o, maze), o.paper, path, error);
}

// A seed nobody else is likely to get: runs started in the same second make
// different mazes.
uint32_t FreshSeed() {
    uint32_t seed = 0;
    if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) {
        seed = static_cast<uint32_t>(std::time(nullptr)) ^ static_cast<uint32_t>(getpid() << 16) ^
               static_cast<uint32_t>(std::clock());
    }
    return seed;
}

// The pictures of a batch are named a group at a time, after one sync of the
// disk for the whole group: each is on the disk before it has its name.
class PicturesInGroups {
public:
    explicit PicturesInGroups(volatile std::sig_atomic_t* finished) : m_finished(finished) {}
    // A batch cut short, by a failure or the memory running out, keeps the
    // pictures it finished, and counts them.
    ~PicturesInGroups() {
        std::string ignored;
        Name(true, ignored);
    }
    PicturesInGroups(const PicturesInGroups&) = delete;
    PicturesInGroups& operator=(const PicturesInGroups&) = delete;

    // Names the waiting pictures when the group is full or the batch done.
    bool Name(bool last, std::string& error) {
        if (!last && m_files.Count() < CAtomicFileGroup::kMost) {
            return true;
        }
        const SignalsHeld held;  // named, then counted: an interrupt reports the truth
        const int named = m_files.NameAll(error);
        if (named < 0) {
            return false;
        }
        Count(m_finished, named);
        return true;
    }

    // Where the batch's writers finish their files.
    CAtomicFileGroup* Files() { return &m_files; }
    int Waiting() const { return m_files.Count(); }

private:
    volatile std::sig_atomic_t* m_finished;
    CAtomicFileGroup m_files;
};

}  // namespace

std::string NotEnoughMemory(const CliOptions& o) {
    if (o.pixels > kBitmapSide && !o.out.empty() && PictureFormatOf(o.out) == PictureFormat::Png) {
        return AfxFormat(AfxTr(N_("there is not enough memory to draw a maze of %d rings on %d "
                                  "pixels (a smaller maze or picture, or fewer --jobs, may fit)")),
                         o.mazeRings, o.pixels);
    }
    return AfxFormat(AfxTr(N_("there is not enough memory to draw a maze of %d rings (a smaller "
                              "maze or picture, or fewer --jobs, may fit)")),
                     o.mazeRings);
}

std::string FilesFinished(int files) {
    return AfxFormat(AfxTrPlural("%d file finished", "%d files finished", files), files);
}

std::string NumberedName(const std::string& path, int k, int count) {
    if (count == 1) {
        return path;
    }
    const int digits = std::max(3, static_cast<int>(std::to_string(count).size()));
    char number[16];
    std::snprintf(number, sizeof number, "-%0*d", digits, k);
    const std::string ext = ExtensionOf(path);
    const size_t stem = ext.empty() ? path.size() : path.size() - ext.size() - 1;
    return path.substr(0, stem) + number + path.substr(stem);
}

// A raster picture too small for its maze would show walls run together:
// a picture that is not a maze. It is refused, saying what works.
bool CheckRasterFits(const CliOptions& o, std::string& error) {
    const int smallest = SmallestPixels(o);
    const int rings = o.mazeRings;
    switch (PictureFormatOf(o.out)) {
        case PictureFormat::Png:
            if (smallest > kMostPixels) {
                error = AfxFormat(
                    AfxTr(N_("a maze of %d rings needs %d pixels across to show its passages, "
                             "more than a PNG picture here can have: write an SVG or a PDF, or "
                             "thinner walls")),
                    rings, smallest);
                return false;
            }
            if (o.pixels < smallest) {
                error = AfxFormat(
                    AfxTr(N_("a maze of %d rings needs --pixels %d or more to show its passages")),
                    rings, smallest);
                return false;
            }
            return true;
        case PictureFormat::Bmp:
            if (kBitmapSide < smallest) {
                error =
                    smallest <= kMostPixels
                        ? AfxFormat(AfxTr(N_("a maze of %d rings does not fit a BMP picture, "
                                             "which is 700 pixels across: write a PNG with "
                                             "--pixels %d or more, an SVG or a PDF")),
                                    rings, smallest)
                        : AfxFormat(AfxTr(N_("a maze of %d rings does not fit a BMP picture, "
                                             "which is 700 pixels across: write an SVG or a PDF")),
                                    rings);
                return false;
            }
            return true;
        default:
            return true;
    }
}

// A poster whose passages would be narrower on paper than a pencil is
// refused, saying how many sheets it takes. A batch of sizes chosen by
// difficulty is looked at maze by maze as it is drawn.
bool CheckPosterFits(const CliOptions& o, std::string& error) {
    if (!IsPoster(o) || o.difficulty) {
        return true;
    }
    const int grid = GridRingsOf(o.mazeRings);
    const int side = PictureSideOfGrid(grid);
    const SheetPlan plan = PlanPoster(o.paper, o.posterSheets, o.posterWidth);
    if (plan.grid.columns > kMostSheetsAlong || plan.grid.rows > kMostSheetsAlong) {
        error = AfxFormat(AfxTr(N_("a poster that wide takes more than %d sheets a side")),
                          kMostSheetsAlong);
        return false;
    }
    if (!PassagesFit(o.paper, plan, o.marks ? side + 2 * MarkRoomOf(side) : side,
                     RingWidthOfGrid(grid), WallUnitsOf(o), error)) {
        // TRANSLATORS: a poster refused: the maze, its sheets, then why.
        error = AfxFormat(AfxTr(N_("a maze of %d rings on %d x %d sheets: %s")), o.mazeRings,
                          plan.grid.columns, plan.grid.rows, error.c_str());
        return false;
    }
    return true;
}

int CheckOutputs(const CliOptions& o, std::string& error) {
    if (!o.out.empty()) {
        if (PictureFormatOf(o.out) == PictureFormat::Unknown) {
            error = AfxFormat(AfxTr(N_("cannot write %s: use .bmp, .png, .svg or .pdf")),
                              o.out.c_str());
            return 2;
        }
        if (!CheckRasterFits(o, error) || !CheckPosterFits(o, error)) {
            return 2;
        }
    }
    if (!o.worksheet.empty() && PictureFormatOf(o.worksheet) != PictureFormat::Pdf) {
        error = AfxTr(N_("the worksheet is a PDF: its name must end in .pdf"));
        return 2;
    }
    if (!OutputsAreDistinct(o, error)) {
        return 2;
    }
    // A folder that cannot be written is a file that cannot be written.
    for (const std::string* path : {&o.out, &o.worksheet}) {
        if (!path->empty() && !CheckFolder(*path, error)) {
            return 1;
        }
    }
    return 0;
}

namespace {

bool PrintSeed(std::FILE* seedsOut, const CliOptions& o, int k, const MazeRecipe& recipe, int level,
               std::string& error) {
    // Without --seed these lines are the only record of the mazes.
    if (std::fprintf(seedsOut, "maze %d: %s, seed %u%s\n", k, Describe(o, recipe).c_str(),
                     recipe.seed, DifficultyWords(level).c_str()) < 0 ||
        std::fflush(seedsOut) != 0) {
        error = AfxFormat(AfxTr(N_("the seeds could not be printed: %s")), std::strerror(errno));
        return false;
    }
    return true;
}

// The address space one more drawing thread takes: its stack and its own
// heap (the C library reserves 64 MB a thread), the grid of a poster and
// the picture's canvas with room to encode it.
double BytesOfOneDrawing(const CliOptions& o) {
    const double ringSlots =
        static_cast<double>(GridRingsOf(o.mazeRings)) * SlotsOfGrid(GridRingsOf(o.mazeRings));
    double bytes = 72e6 + 8 * ringSlots;
    if (PictureFormatOf(o.out) == PictureFormat::Png) {
        bytes += 1.25 * o.pixels * o.pixels;
    } else if (PictureFormatOf(o.out) == PictureFormat::Bmp) {
        bytes += 8.0 * kBitmapSide * kBitmapSide;
    }
    return bytes;
}

// Under a limit on the address space (ulimit -v), only as many threads as
// fit in what is left of it.
int WorkersThatFit(const CliOptions& o, int workers) {
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return workers;
    }
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    const double left = static_cast<double>(limit.rlim_cur) -
                        static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE));
    return std::clamp(static_cast<int>(left / BytesOfOneDrawing(o)), 1, workers);
}

// How many pictures are drawn at once: one a core, as many as fit. PDF
// pages and single mazes are drawn one at a time.
int PictureWorkers(const CliOptions& o) {
    if (o.out.empty() || o.count < 2 || PictureFormatOf(o.out) == PictureFormat::Pdf) {
        return 1;
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return WorkersThatFit(o, std::clamp(std::min(o.jobs > 0 ? o.jobs : cores, o.count), 1,
                                        CAtomicFile::kMostWriters));
}

// The seeds of a batch drawn on several threads, printed in maze order: a
// maze's seed once every maze before it is made. A picture is written only
// once its seed is printed: a run whose seeds stop reaching their reader
// leaves no picture without its seed. Used under the batch's lock.
class OrderedSeeds {
public:
    OrderedSeeds(std::FILE* out, const CliOptions& o, const BatchMazes& mazes, ProgressLine& line)
        : m_out(out), m_options(o), m_mazes(mazes), m_line(line), m_made(mazes.size(), 0) {}

    // Maze k is made: prints the seeds now due, then waits until k's is
    // printed or the batch stops. False when k's seed is not printed; a
    // seed that cannot be printed goes to fail (maze, why), which stops the
    // batch.
    template <class Fail>
    bool Made(std::unique_lock<std::mutex>& held, int k, const std::atomic<bool>& stop, Fail fail) {
        const int count = static_cast<int>(m_mazes.size());
        m_made[static_cast<size_t>(k)] = 1;
        std::string why;
        for (; m_out && m_printed < count && m_made[static_cast<size_t>(m_printed)]; m_printed++) {
            m_line.Clear();
            const BatchMaze& maze = m_mazes[static_cast<size_t>(m_printed)];
            if (!PrintSeed(m_out, m_options, m_printed + 1, maze.recipe, maze.level, why)) {
                fail(m_printed, why);
                break;
            }
        }
        m_seedPrinted.notify_all();
        m_seedPrinted.wait(held, [&] { return stop || !m_out || m_printed > k; });
        return !m_out || m_printed > k;
    }
    // A thread has ended: those waiting look again.
    void WakeAll() { m_seedPrinted.notify_all(); }
    // Whether the seeds are printed at all: a maze's difficulty is measured
    // only to be told.
    bool Prints() const { return m_out != nullptr; }

private:
    std::FILE* m_out;
    const CliOptions& m_options;
    const BatchMazes& m_mazes;
    ProgressLine& m_line;
    std::vector<char> m_made;
    int m_printed = 0;
    std::condition_variable m_seedPrinted;
};

// Waits for an interrupt or for a thread to end, whichever comes first; the
// interrupt, or 0. Interrupts are read through signals, threads' ends
// through ended, each a descriptor; without them, the wait looks again every
// 20 ms.
int WaitForInterruptOrEnd(const sigset_t& interrupts, int signals, int ended) {
    if (signals < 0 || ended < 0) {
        const timespec wait = {0, 20 * 1000 * 1000};
        const int sig = sigtimedwait(&interrupts, nullptr, &wait);
        return sig > 0 ? sig : 0;
    }
    pollfd ready[2] = {{signals, POLLIN, 0}, {ended, POLLIN, 0}};
    if (poll(ready, 2, -1) <= 0) {
        return 0;
    }
    if (ready[1].revents & POLLIN) {
        uint64_t count;
        if (read(ended, &count, sizeof count) < 0) {
            return 0;
        }
    }
    signalfd_siginfo info;
    if ((ready[0].revents & POLLIN) && read(signals, &info, sizeof info) == sizeof info) {
        return static_cast<int>(info.ssi_signo);
    }
    return 0;
}

// Runs work on that many threads (fewer where no more can be made) and waits
// for them. Interrupts come to this thread only, while it waits: the tool
// ends with them once no file is being named, which takes naming. Each
// thread says when it ends, so the batch ends the moment its last picture is
// named.
void RunThreads(int workers, const std::function<void()>& work, std::mutex& naming,
                std::atomic<bool>& stop, std::atomic<int>& running) {
    sigset_t interrupts, old;
    sigemptyset(&interrupts);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        // One the user set aside stays aside: it neither ends nor stops the batch.
        struct sigaction action;
        if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
            sigaddset(&interrupts, sig);
        }
    }
    pthread_sigmask(SIG_BLOCK, &interrupts, &old);
    const int signals = signalfd(-1, &interrupts, SFD_CLOEXEC);
    const int ended = eventfd(0, EFD_CLOEXEC);
    auto workThenSay = [&work, ended] {
        work();
        const uint64_t one = 1;
        if (ended >= 0 && write(ended, &one, sizeof one) < 0) {
            // A counter that cannot take one more is already readable.
        }
    };
    std::vector<pthread_t> threads(static_cast<size_t>(workers));
    int started = 0;
    for (int i = 0; i < workers; i++) {
        if (StartThreadFor(threads[static_cast<size_t>(started)], workThenSay, kWorkerStack)) {
            started++;
        } else {
            running--;  // no room for another thread: fewer draw
        }
    }
    while (running > 0) {
        if (const int sig = WaitForInterruptOrEnd(interrupts, signals, ended)) {
            // No file is being named while the tool ends and says how many
            // are finished.
            stop = true;
            naming.lock();
            pthread_sigmask(SIG_SETMASK, &old, nullptr);
            std::raise(sig);
            naming.unlock();
        }
    }
    for (int i = 0; i < started; i++) {
        pthread_join(threads[static_cast<size_t>(i)], nullptr);
    }
    for (const int fd : {signals, ended}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// The pictures of a batch drawn on several threads, each with a maze and a
// canvas of its own. Files, names, bytes and the seeds printed (in maze
// order) are those of one at a time. The first failure, in maze order,
// stops the batch; an interrupt waits until no file is being named, so that
// the count it reports is the truth.
class PicturesAtOnce {
public:
    PicturesAtOnce(const CliOptions& o, const BatchWriters& writers, BatchMazes& mazes, int workers,
                   std::FILE* seedsOut, ProgressLine& line, volatile std::sig_atomic_t* finished)
        : m_o(o),
          m_writers(writers),
          m_mazes(mazes),
          m_count(static_cast<int>(mazes.size())),
          m_workers(workers),
          m_line(line),
          m_finished(finished),
          m_running(workers),
          m_printer(seedsOut, o, mazes, line),
          m_failedAt(m_count),
          m_groups(finished) {}

    bool Write(std::string& error) {
        if (m_writers.prepare) {
            m_writers.prepare();
        }
        RunThreads(
            m_workers, [this] { Work(); }, m_naming, m_stop, m_running);
        // Every thread ran out of memory before the batch was drawn.
        const bool outOfMemory = m_failedAt == m_count && (!m_retry.empty() || m_next < m_count);
        if (outOfMemory) {
            Fail(m_retry.empty() ? std::min(m_next.load(), m_count - 1) : m_retry.front(),
                 NotEnoughMemory(m_o));
        }
        if (m_failedAt < m_count) {
            std::string why;
            m_groups.Name(true, why);  // the finished ones stay
            error = outOfMemory && m_finished ? m_failure + "; " + FilesFinished(*m_finished)
                                              : m_failure;
            return false;
        }
        return m_groups.Name(true, error);
    }

private:
    // Under the lock.
    void Fail(int k, const std::string& why) {
        if (k < m_failedAt) {
            m_failedAt = k;
            m_failure = why;
        }
        m_stop = true;
    }

    // The next maze to draw: one a thread gave back first.
    int Take() {
        const std::lock_guard<std::mutex> held(m_lock);
        if (!m_retry.empty()) {
            const int k = m_retry.back();
            m_retry.pop_back();
            return k;
        }
        return m_next++;
    }

    // Draws mazes until none is left or the batch stops; false where a
    // picture could not have its memory, k then the maze in hand to give
    // back.
    bool Draw(int& k) {
        CMazeOfRings mazes;  // rand's draws, not shared with the other threads
        const std::unique_ptr<MazePictures> pictures =
            m_writers.newPictures(m_o.pixels, m_groups.Files(), DrawPosterWalls);
        auto fail = [this](int at, const std::string& why) { Fail(at, why); };
        while (!m_stop && (k = Take()) < m_count) {
            BatchMaze& made = m_mazes[static_cast<size_t>(k)];
            const MazeFace& maze = mazes.Make(made.recipe);
            if (m_printer.Prints()) {
                made.level = LevelOf(maze);  // read by the printer once it holds the lock
            }
            {
                std::unique_lock<std::mutex> held(m_lock);
                if (!m_printer.Made(held, k, m_stop, fail) || k > m_failedAt) {
                    break;
                }
            }
            std::string why;
            const std::string path = NumberedName(m_o.out, k + 1, m_count);
            bool ok = WritePicture(m_o, *pictures, maze, path, why);
            if (!ok && pictures->LackedMemory()) {
                return false;
            }
            if (!ok) {
                why = path + ": " + why;
            } else if (m_groups.Waiting() >= CAtomicFileGroup::kMost - m_workers) {
                // Named a group at a time, leaving room for every thread's
                // file; the other threads go on drawing meanwhile.
                const std::lock_guard<std::mutex> naming(m_naming);
                ok = m_groups.Name(true, why);
            }
            const std::lock_guard<std::mutex> held(m_lock);
            if (!ok) {
                Fail(k, why);
                break;
            }
            m_line.Done(++m_written);
            k = -1;
        }
        return true;
    }

    // A thread that runs out of memory ends while others draw, giving its
    // memory to them; the last one tries again alone while it gets on.
    void Work() {
        int writtenBefore = -1;
        for (;;) {
            int k = -1;
            bool drawn = false;
            try {
                drawn = Draw(k);
            } catch (const std::bad_alloc&) {
                drawn = false;  // a maze's own memory, or a canvas's
            }
            if (!drawn) {
                const std::lock_guard<std::mutex> held(m_lock);
                if (k >= 0 && k < m_count) {
                    m_retry.push_back(k);
                }
                if (m_running == 1 && m_written != writtenBefore) {
                    writtenBefore = m_written;
                    continue;
                }
            }
            const std::lock_guard<std::mutex> held(m_lock);
            m_running--;
            m_printer.WakeAll();
            return;
        }
    }

    const CliOptions& m_o;
    const BatchWriters& m_writers;
    BatchMazes& m_mazes;
    const int m_count;
    const int m_workers;
    ProgressLine& m_line;
    volatile std::sig_atomic_t* m_finished;

    std::mutex m_lock;    // the printed lines, the first failure
    std::mutex m_naming;  // held while files are named, so an interrupt counts them all
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_running;
    OrderedSeeds m_printer;
    int m_written = 0;
    int m_failedAt;
    std::string m_failure;
    // A picture a thread could not get the memory for goes back for the
    // others: the batch goes on with fewer threads, and fails with none left.
    std::vector<int> m_retry;
    PicturesInGroups m_groups;
};

// The pictures of a batch one after another, or only the mazes and their
// seeds when there are no pictures.
bool WritePicturesInTurn(const CliOptions& o, const BatchWriters& writers, BatchMazes& batch,
                         std::FILE* seedsOut, ProgressLine& line, std::string& error,
                         volatile std::sig_atomic_t* finished) {
    CMazeOfRings mazes;  // rand's draws, without its lock and calls
    // The canvas goes before the finished pictures are named, when the
    // memory has run out.
    std::optional<PicturesInGroups> groups;
    std::unique_ptr<MazePictures> pictures;
    if (!o.out.empty()) {
        groups.emplace(finished);
        pictures = IsPoster(o)
                       ? writers.newPosterSheets(o.posterSheets, o.posterWidth, groups->Files())
                       : writers.newPictures(o.pixels, groups->Files(), DrawPosterWalls);
    }
    for (int k = 1; k <= o.count; k++) {
        BatchMaze& made = batch[static_cast<size_t>(k - 1)];
        const MazeFace& maze = mazes.Make(made.recipe);
        if (seedsOut) {
            made.level = LevelOf(maze);  // measured only to be told
            line.Clear();
            if (!PrintSeed(seedsOut, o, k, made.recipe, made.level, error)) {
                return false;
            }
        }
        if (!o.out.empty()) {
            const std::string path = NumberedName(o.out, k, o.count);
            if (!WritePicture(o, *pictures, maze, path, error)) {
                std::string ignored;
                groups->Name(true, ignored);  // the finished ones stay
                if (!pictures->LackedMemory()) {
                    error = path + ": " + error;
                } else {
                    error = NotEnoughMemory(o);
                    if (finished) {
                        error += "; " + FilesFinished(*finished);
                    }
                }
                return false;
            }
            if (!groups->Name(k == o.count, error)) {
                return false;
            }
        }
        line.Done(k);
    }
    return true;
}

}  // namespace

namespace {

bool RunBatchOn(const CliOptions& o, const BatchWriters& writers, std::FILE* seedsOut,
                std::FILE* progress, std::string& error, volatile std::sig_atomic_t* finished) {
    BatchMazes mazes;
    if (!PlanMazes(o, FreshSeed, mazes, error)) {
        return false;
    }
    ProgressLine line(progress, o.count);
    if (const int workers = PictureWorkers(o); workers > 1) {
        PicturesAtOnce batch(o, writers, mazes, workers, seedsOut, line, finished);
        if (!batch.Write(error)) {
            return false;
        }
    } else if (!WritePicturesInTurn(o, writers, mazes, seedsOut, line, error, finished)) {
        return false;
    }
    if (!o.worksheet.empty()) {
        if (!writers.worksheet) {
            error = AfxFormat(AfxTr(N_("%s: worksheets are made by the drawing tool")),
                              o.worksheet.c_str());
            return false;
        }
        if (!writers.worksheet(o, mazes, error, finished)) {
            error = o.worksheet + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

bool NeedsDrawing(const CliOptions& o) {
    return !o.worksheet.empty() || (!o.out.empty() && PictureFormatOf(o.out) == PictureFormat::Pdf);
}

const BatchWriters kQuickWriters = {NewRasterPictures, nullptr, nullptr, nullptr};

bool RunBatch(const CliOptions& o, const BatchWriters& writers, std::FILE* seedsOut,
              std::FILE* progress, std::string& error, volatile std::sig_atomic_t* finished) {
    if (CheckOutputs(o, error) != 0) {
        return false;
    }
    return RunBatchOn(o, writers, seedsOut, progress, error, finished);
}
