// SPDX-License-Identifier: MIT
// The batch tool as a person runs it: a process with arguments, files out.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Result {
    int status;
    std::string out;
};

// Runs a shell command line (stderr joined to stdout) in a folder.
inline Result Shell(const std::string& folder, const std::string& commandLine) {
    const std::string full = "cd '" + folder + "' && " + commandLine + " 2>&1";
    Result r{-1, {}};
    std::FILE* pipe = popen(full.c_str(), "r");
    if (!pipe) {
        return r;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        r.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string Cli() {
    return QUENMAR_CLI_PATH;
}

// The page count pdfinfo reports, or -1.
inline int Pages(const std::string& pdfinfo) {
    const size_t at = pdfinfo.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(pdfinfo.c_str() + at + 6);
}

inline std::vector<unsigned char> Bytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Tool : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    Result Cli(const std::string& args) {
        return Shell(dir.path().toStdString(), ::Cli() + " " + args);
    }
    QString Path(const char* name) const { return dir.filePath(name); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
    QTemporaryDir dir;
};

// Every file in the folder, hidden ones too: a temporary left behind shows.
inline QStringList AllFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The last bytes each format always ends with.
inline bool EndsWhole(const QString& path) {
    const std::vector<unsigned char> b = Bytes(path);
    const std::string text(b.begin(), b.end());
    auto ends = [&](const std::string& tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (path.endsWith(".bmp")) {
        return b.size() == 1470054;
    }
    if (path.endsWith(".png")) {
        return ends(std::string("IEND\xAE\x42\x60\x82", 8));
    }
    if (path.endsWith(".svg")) {
        return ends("</svg>\n");
    }
    return ends("%%EOF\n");
}
