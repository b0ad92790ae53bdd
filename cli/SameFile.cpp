// SPDX-License-Identifier: MIT
#include "SameFile.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "Batch.h"
#include "Translate.h"

namespace {

// What a name will write to: an existing file by its device and inode, a
// new one by its folder's real path and its own name.
struct Place {
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;  // empty for an existing file
    int output = 0;    // which output it is, in the order they are written

    auto Key() const { return std::tie(device, inode, path); }
};

// The real path of the folder asked for last: a batch's names share one.
struct FolderCache {
    std::string folder;
    std::string real;

    const std::string& RealPath(const std::string& asked) {
        if (asked != folder || real.empty()) {
            char* found = realpath(asked.c_str(), nullptr);
            folder = asked;
            real = found ? found : asked;
            std::free(found);
        }
        return real;
    }
};

// The place a name reaches, following links, even one to a file that is not
// there yet (the run itself may make it).
Place PlaceOf(std::string name, FolderCache& folders) {
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (stat(name.c_str(), &st) == 0) {
            return {st.st_dev, st.st_ino, {}, 0};
        }
        char target[PATH_MAX];
        const ssize_t n = readlink(name.c_str(), target, sizeof target - 1);
        const size_t slash = name.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : name.substr(0, slash);
        if (n <= 0) {
            const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
            return {0, 0, folders.RealPath(folder) + "/" + base, 0};
        }
        target[n] = '\0';
        name = target[0] == '/' ? std::string(target) : folder + "/" + target;
    }
    return {0, 0, name, 0};  // a loop of links: refused when it is written
}

// The names in a folder, or none when it cannot be read: a batch's pictures
// are looked at one by one only where a name is there already.
bool NamesInFolder(const std::string& folder, std::unordered_set<std::string>& names) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return false;
    }
    while (const dirent* e = readdir(dir)) {
        names.insert(e->d_name);
    }
    closedir(dir);
    return true;
}

std::string NameOf(const CliOptions& o, int output) {
    return output < o.count ? NumberedName(o.out, output + 1, o.count) : o.worksheet;
}

}  // namespace

bool OutputsAreDistinct(const CliOptions& o, std::string& error) {
    const bool pictures = !o.out.empty() && o.out != kStandardOutput;
    if (!pictures && o.worksheet.empty()) {
        return true;
    }
    std::vector<Place> places;
    FolderCache folders;
    if (pictures) {
        const size_t slash = o.out.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : o.out.substr(0, slash);
        std::unordered_set<std::string> there;
        const bool listed = o.count > 1 && NamesInFolder(folder, there);
        for (int k = 0; k < o.count; k++) {
            const std::string name = NumberedName(o.out, k + 1, o.count);
            const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
            if (listed && there.count(base) == 0) {
                places.push_back({0, 0, folders.RealPath(folder) + "/" + base, k});
            } else {
                places.push_back(PlaceOf(name, folders));
                places.back().output = k;
            }
        }
    }
    if (!o.worksheet.empty()) {
        places.push_back(PlaceOf(o.worksheet, folders));
        places.back().output = o.count;
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.Key() < b.Key(); });
    for (size_t i = 1; i < places.size(); i++) {
        if (places[i - 1].Key() == places[i].Key()) {
            error = AfxFormat(AfxTr(N_("%s and %s are the same file: one would replace the other")),
                              NameOf(o, places[i - 1].output).c_str(),
                              NameOf(o, places[i].output).c_str());
            return false;
        }
    }
    return true;
}
