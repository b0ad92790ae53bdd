// SPDX-License-Identifier: MIT
// The trim and bleed boxes added to a finished PDF: every object found
// again where the new table says, and a file laid out otherwise left alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PdfPageBoxes.h"

namespace {

// A two-page file as the PDF writer lays one out: objects, a table of
// their places, and where the table starts.
std::string TwoPages() {
    std::string pdf = "%PDF-1.4\n";
    std::string table = "xref\n0 4\n0000000000 65535 f \n";
    const char* objects[] = {"<<\n/Type /Pages\n/Kids [2 0 R 3 0 R]\n/Count 2\n>>",
                             "<<\n/Type /Page\n/MediaBox [0 0 630 810]\n>>",
                             "<<\n/Type /Page\n/MediaBox [0 0 630 810]\n>>"};
    for (int i = 0; i < 3; i++) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
        table += entry;
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t at = pdf.size();
    pdf += table + "trailer\n<<\n/Size 4\n>>\nstartxref\n" + std::to_string(at) + "\n%%EOF\n";
    return pdf;
}

TEST(PdfPageBoxes, EveryPageGetsItsBoxesAndEveryObjectIsWhereTheTableSays) {
    std::string boxed;
    ASSERT_TRUE(AddPdfPageBoxes(TwoPages(), 9, boxed));
    size_t pages = 0;
    for (size_t at = boxed.find("/TrimBox [9.000 9.000 621.000 801.000]\n/BleedBox "
                                "[0.000 0.000 630.000 810.000]");
         at != std::string::npos; at = boxed.find("/TrimBox", at + 1)) {
        pages++;
    }
    EXPECT_EQ(pages, 2u);
    const size_t table = std::strtoul(boxed.c_str() + boxed.rfind("startxref\n") + 10, nullptr, 10);
    ASSERT_EQ(boxed.compare(table, 5, "xref\n"), 0);
    for (int object = 1; object <= 3; object++) {
        const size_t entry = table + 9 + 20 * object;
        const size_t offset = std::strtoul(boxed.c_str() + entry, nullptr, 10);
        EXPECT_EQ(boxed.compare(offset, 8, std::to_string(object) + " 0 obj\n"), 0) << object;
    }
    EXPECT_EQ(boxed.substr(boxed.size() - 6), "%%EOF\n");
}

TEST(PdfPageBoxes, AFileLaidOutOtherwiseIsLeftAlone) {
    const std::string good = TwoPages();
    std::string noTable = good;
    noTable.replace(noTable.find("xref\n"), 5, "xrfx\n");
    std::string wrongStart = good;
    wrongStart.replace(wrongStart.rfind("startxref\n") + 10, 1, "9");
    std::string noPages = good;
    for (size_t at; (at = noPages.find("/MediaBox")) != std::string::npos;) {
        noPages.replace(at, 9, "/Box_Xedia");
    }
    std::string badBox = good;
    badBox.replace(badBox.find("[0 0 630 810]"), 13, "[0 0 x 810]");
    for (const std::string* pdf : {&noTable, &wrongStart, &noPages, &badBox}) {
        std::string out = "untouched";
        EXPECT_FALSE(AddPdfPageBoxes(*pdf, 9, out));
        EXPECT_EQ(out, "untouched");
    }
}

}  // namespace
