// SPDX-License-Identifier: MIT
// The floor under a poster's PNG as a process of its own: the picture's rows
// (each a filter byte and its packed pixels, as the file holds them) read from
// a file, compressed by zlib as the writer sets it, written and synced.
// Usage: zlib_alone ROWS OUT
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zlib_alone ROWS OUT\n");
        return 2;
    }
    std::vector<unsigned char> rows;
    if (std::FILE* in = std::fopen(argv[1], "rb")) {
        unsigned char chunk[1 << 16];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
            rows.insert(rows.end(), chunk, chunk + n);
        }
        std::fclose(in);
    }
    uLongf size = compressBound(rows.size());
    std::vector<unsigned char> out(size);
    if (rows.empty() || compress2(out.data(), &size, rows.data(), rows.size(), 1) != Z_OK) {
        return 1;
    }
    const int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < size;) {
        const ssize_t n = write(fd, out.data() + done, std::min<size_t>(1 << 20, size - done));
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ok && fsync(fd) == 0;
    return fd >= 0 && close(fd) == 0 && ok ? 0 : 1;
}
