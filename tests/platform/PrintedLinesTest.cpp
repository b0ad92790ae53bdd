// SPDX-License-Identifier: MIT
// Lines drawn on a page: joined into runs, a pen's runs stroked together,
// every point kept within a device pixel, and the order of the drawing kept.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "Dc.h"
#include "Documents.h"

namespace {

// The page's drawing operators, from the first content stream of the file
// that holds any.
std::string PageContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = file.readAll();
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 1)) {
        qsizetype start = at + 6;
        if (pdf.mid(start, 2) == "\r\n") {
            start += 2;
        } else if (pdf.at(start) == '\n') {
            start += 1;
        } else {
            continue;  // "endstream"
        }
        const qsizetype end = pdf.indexOf("endstream", start);
        std::string out(64 << 20, '\0');
        uLongf size = out.size();
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(pdf.constData() + start),
                       static_cast<uLong>(end - start)) == Z_OK &&
            out.find(" m\n") < size) {
            out.resize(size);
            return out;
        }
    }
    return {};
}

struct Point {
    double x, y;
};

// The page's strokes: each stroke operator ends a path of subpaths.
struct Page {
    std::vector<std::vector<std::vector<Point>>> strokes;  // stroke, subpath, point
    std::string ops;  // the other operators, in order, to see what came between
};

Page ParsePage(const std::string& content) {
    Page page;
    std::vector<std::vector<Point>> path;
    std::vector<double> numbers;
    size_t at = 0;
    while (at < content.size()) {
        const size_t end = content.find_first_of(" \n", at);
        const std::string word = content.substr(at, end == std::string::npos ? end : end - at);
        at = end == std::string::npos ? content.size() : end + 1;
        if (word.empty()) {
            continue;
        }
        char* rest = nullptr;
        const double value = std::strtod(word.c_str(), &rest);
        if (rest && *rest == '\0') {
            numbers.push_back(value);
            continue;
        }
        if (word == "m" && numbers.size() >= 2) {
            path.push_back({{numbers[numbers.size() - 2], numbers.back()}});
        } else if (word == "l" && numbers.size() >= 2 && !path.empty()) {
            path.back().push_back({numbers[numbers.size() - 2], numbers.back()});
        } else if (word == "S") {
            page.strokes.push_back(path);
            page.ops += "S ";
            path.clear();
        } else if (word == "f" || word == "f*" || word == "re") {
            page.ops += word + " ";
        }
        numbers.clear();
    }
    return page;
}

double DistanceToPolyline(Point p, const std::vector<Point>& line) {
    double best = 1e18;
    for (size_t i = 0; i + 1 < line.size(); i++) {
        const Point a = line[i], b = line[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
        t = std::fmax(0, std::fmin(1, t));
        best = std::fmin(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

class PrintedLines : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("page.pdf");
    CPdfDocument pdf;
    CDC* dc = nullptr;

    void SetUp() override {
        CString error;
        ASSERT_TRUE(pdf.Open(path.toUtf8().constData(), kA4Paper, "Lines", error)) << error;
        dc = pdf.StartPage();
        ASSERT_NE(dc, nullptr);
    }
    Page Finish() {
        CString error;
        EXPECT_TRUE(pdf.Close(error)) << error;
        return ParsePage(PageContent(path));
    }
};

// A circle of many short walls, device pixels as the page counts them.
std::vector<CPoint> Circle(int cx, int cy, double radius, int walls) {
    std::vector<CPoint> points;
    for (int i = 0; i <= walls; i++) {
        const double theta = 2 * 3.14159265358979 * i / walls;
        points.push_back({cx + static_cast<int>(std::lround(radius * std::sin(theta))),
                          cy + static_cast<int>(std::lround(radius * std::cos(theta)))});
    }
    return points;
}

TEST_F(PrintedLines, AreFewStrokesWithEveryPointWithinAPixel) {
    CPen wall(PS_SOLID, 3, RGB(255, 128, 64));
    dc->SelectObject(&wall);
    // Rings of walls each drawn alone, as a maze is: from and to the same
    // points, some only a pixel or two long.
    std::vector<std::vector<CPoint>> rings;
    for (double radius : {30.0, 400.0, 2500.0}) {
        rings.push_back(Circle(4800, 6000, radius, 4096));
        const auto& ring = rings.back();
        for (size_t i = 0; i + 1 < ring.size(); i++) {
            dc->MoveTo(ring[i].x, ring[i].y);
            dc->LineTo(ring[i + 1].x, ring[i + 1].y);
        }
    }
    dc->MoveTo(100, 100);  // a lone wall of no length still shows as a dot
    dc->LineTo(100, 100);
    const Page page = Finish();

    ASSERT_EQ(page.strokes.size(), 1u);  // one pen: one stroke
    const auto& subpaths = page.strokes[0];
    ASSERT_EQ(subpaths.size(), 4u);
    size_t points = 0;
    for (size_t r = 0; r < rings.size(); r++) {
        points += subpaths[r].size();
        for (const CPoint& p : rings[r]) {
            const Point q{static_cast<double>(p.x), static_cast<double>(p.y)};
            ASSERT_LE(DistanceToPolyline(q, subpaths[r]), 1.0) << r << ": " << p.x << "," << p.y;
        }
        // The run starts and ends where the walls do.
        EXPECT_EQ(subpaths[r].front().x, rings[r].front().x);
        EXPECT_EQ(subpaths[r].back().y, rings[r].back().y);
    }
    EXPECT_LT(points, 3 * 4096 / 4) << "the short walls are joined into longer chords";
    ASSERT_EQ(subpaths[3].size(), 2u);
    EXPECT_EQ(subpaths[3][0].x, 100);
    EXPECT_EQ(subpaths[3][1].x, 100);
}

TEST_F(PrintedLines, KeepTheOrderOfPensAndFills) {
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 3, RGB(0, 0, 255));
    dc->SelectObject(&red);
    dc->MoveTo(100, 100);
    dc->LineTo(900, 100);
    dc->FillSolidRect(400, 50, 100, 100, RGB(255, 255, 255));
    dc->MoveTo(900, 100);  // continues the red line, but after the fill
    dc->LineTo(900, 900);
    dc->SelectObject(&blue);
    dc->LineTo(100, 900);
    dc->SelectObject(&red);
    dc->LineTo(100, 100);
    const Page page = Finish();

    ASSERT_EQ(page.strokes.size(), 4u);
    EXPECT_EQ(page.ops.substr(0, 2), "S ") << page.ops;  // the first line before the fill
    EXPECT_NE(page.ops.find("S re f S S S"), std::string::npos) << page.ops;
    EXPECT_EQ(page.strokes[1][0].front().x, 900);
    EXPECT_EQ(page.strokes[2][0].back().x, 100);
    EXPECT_EQ(page.strokes[2][0].back().y, 900);
}

}  // namespace
