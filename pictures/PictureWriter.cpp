// SPDX-License-Identifier: MIT
#include "PictureWriter.h"

#include "Translate.h"

// Picks the writer by the format of the path: PDF gets a one-page document here, all else goes to
// the raster writer. The class below offers the same choice through MazePictures, keeping one
// raster writer for all its pictures.
bool WriteMazePicture(RasterWriter& raster, const MazeFace& maze, BOOL bHaveMaze,
                      const SolutionShown& shown, const MazeInk& ink, PaperSize paper,
                      const std::string& path, std::string& error, CAtomicFileGroup* group,
                      const char* title) {
    if (PictureFormatOf(path) != PictureFormat::Pdf) {
        return raster.Write(maze, bHaveMaze, shown, ink, path, error, group, title);
    }
    CPdfDocument pdf;
    if (!pdf.Open(path.c_str(), paper, title, error)) {
        return false;
    }
    CDC* dc = pdf.StartPage();
    if (!dc) {
        error = AfxTr(N_("the document could not be started"));
        return false;
    }
    // Must precede the painting, which maps logical units to device pixels as it draws.
    SetPaperMapping(dc, PictureSideOf(maze, ink));
    PaintMaze(dc, maze, bHaveMaze, shown, 0, 0, ink);
    return pdf.Close(error, group);
}

namespace {

class DrawnPictures : public MazePictures {
public:
    DrawnPictures(int pngPixels, CAtomicFileGroup* group, SvgWallsAhead ahead)
        : m_raster(pngPixels), m_group(group) {
        m_raster.DrawSvgWallsWith(ahead);
    }
    bool Write(const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink,
               PaperSize paper, const std::string& path, std::string& error) override {
        // TRUE means never a blank page; the title stays the default.
        return WriteMazePicture(m_raster, maze, TRUE, shown, ink, paper, path, error, m_group);
    }
    // PDFs bypass m_raster, so their failures don't show here.
    bool LackedMemory() const override { return m_raster.LackedMemory(); }

private:
    RasterWriter m_raster;
    // Not owned, so it must outlive this object; null writes in place.
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewDrawnPictures(int pngPixels, CAtomicFileGroup* group,
                                               SvgWallsAhead ahead) {
    return std::make_unique<DrawnPictures>(pngPixels, group, ahead);
}
