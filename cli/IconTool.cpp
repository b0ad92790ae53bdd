// SPDX-License-Identifier: MIT
// Writes the application icon into an icon theme folder: PNG pictures at the
// usual sizes and a scalable drawing, drawn afresh at each size.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "Documents.h"
#include "Resources.h"
#include "WinApp.h"
#include "resource.h"

int main(int argc, char** argv) {
    // The exit status tells a script what happened: 2 for a wrong call, 1 for a picture that could
    // not be written, 0 once all nine files are.
    if (argc != 3) {
        std::fprintf(stderr, "usage: quenmar-icons FOLDER NAME\n");
        return 2;
    }
    AfxToolInit(argc, argv, QuenmarResources());
    const std::string root = argv[1];
    const std::string name = argv[2];
    CString error;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string dir = root + "/" + std::to_string(size) + "x" + std::to_string(size);
        // mkdir makes one level at a time, so the size folder comes before its apps folder. Its
        // result is not looked at: a folder left by an earlier run is simply used again. Size 48
        // ends up in 48x48/apps.
        mkdir(dir.c_str(), 0755);
        mkdir((dir + "/apps").c_str(), 0755);
        if (!AfxWriteIconFile(IDR_MAINFRAME, size, (dir + "/apps/" + name + ".png").c_str(),
                              error)) {
            std::fprintf(stderr, "quenmar-icons: %s\n", error.c_str());
            return 1;
        }
    }
    const std::string scalable = root + "/scalable";
    mkdir(scalable.c_str(), 0755);
    mkdir((scalable + "/apps").c_str(), 0755);
    if (!AfxWriteIconFile(IDR_MAINFRAME, 256, (scalable + "/apps/" + name + ".svg").c_str(),
                          error)) {
        std::fprintf(stderr, "quenmar-icons: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
