// SPDX-License-Identifier: MIT
// A picture for the standard output (--out -): drawn into a file of its own
// in a private temporary folder, as any picture is, then sent down the pipe.
#pragma once

#include <string>

#include "CliOptions.h"

class StandardOutputPicture {
public:
    StandardOutputPicture() = default;
    StandardOutputPicture(const StandardOutputPicture&) = delete;
    StandardOutputPicture& operator=(const StandardOutputPicture&) = delete;
    ~StandardOutputPicture() { Discard(); }

    // Makes the folder and points options.out at the file to draw.
    bool Open(CliOptions& options, std::string& error);
    bool IsOpen() const { return !m_folder.empty(); }
    // Copies the drawn picture to the standard output.
    bool Send(std::string& error) const;
    // Removes the file and its folder.
    void Discard();
    // Discard for a run that is interrupted while a picture is open: safe
    // in a signal handler, after the temporaries of files being written are
    // gone.
    static void DiscardOnInterrupt();

private:
    std::string m_folder;
    std::string m_file;
};
