#pragma once
// Pictures and tables of the window for other programs: a picture of the
// whole window or of one plot as PNG (at one, two or four times the
// screen's scale), SVG or PDF, or on the clipboard; the store, the profiles
// on display or the selected cells as CSV. The plots in a picture are drawn
// anew by the plot routines on a painter over the picture, so a picture
// holds the same lines and squares the screen shows, at its own scale.
// Every file is written through the safe save, so a failed or cancelled save
// leaves the file that was there.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <optional>
#include <string>

#include "files/safe_save.h"
#include "ui/widgets/platform.h"
#include "ui/widgets/save_from_screen.h"

class QPainter;

namespace tonvale {

class frmTonvale;

// A plot "with axes" is the plot in a frame with its lower and upper
// limits at the left, the string's ends (x = 0 and 1) below and a caption
// underneath: the plot's name, the title line, the time, scheme and N.
enum class PictureKind {
  Window,
  Displacement,
  Density,
  Velocity,
  SpaceTime,
  DisplacementWithAxes,
  DensityWithAxes,
  VelocityWithAxes
};
enum class PictureFormat { Png, Svg, Pdf };

// The size of a picture in the screen's pixels: the window's client area,
// or a plot's drawing area.
QSize PictureSize(frmTonvale& w, PictureKind which);

// Paints the picture on `painter`, whose units are the screen's pixels, from
// the top-left corner. A raster picture is drawn on a grid of `grid` pixels
// per screen pixel; a vector picture keeps each curve one path.
void PaintPicture(frmTonvale& w, PictureKind which, QPainter& painter, bool vector, double grid);

// The picture as an image `scale` times the screen's size (1, 2 or 4).
QImage PictureImage(frmTonvale& w, PictureKind which, int scale);

// The bytes of the picture's file.
QByteArray PicturePng(frmTonvale& w, PictureKind which, int scale);
QByteArray PictureSvg(frmTonvale& w, PictureKind which);
QByteArray PicturePdf(frmTonvale& w, PictureKind which);

// The caption of a PDF: the title line, then the time, the scheme and N.
std::string PictureCaption(frmTonvale& w);

// The format a file name asks for by its suffix (PNG when it has none that
// is known).
PictureFormat FormatOfFileName(const std::filesystem::path& path);

// Writes the picture to `path` by way of a temporary file.
SaveResult SavePicture(const std::filesystem::path& path, frmTonvale& w, PictureKind which,
                       PictureFormat format, int scale);

// A save's report for the status line, through the window's platform
// (ReportSave).
std::string Reported(frmTonvale& w, const SaveResult& saved, const std::string& done);

// The texts of the exports: what the status line says after one.
// (English; looked up in context "Exports" where shown.)
inline constexpr const char* kEmptyStoreExported =
    QT_TRANSLATE_NOOP("Exports", "The store holds no snapshots: only the header was written.");

// What the user starts from the menu. Each asks for a file through the
// platform's file dialog, writes it through the safe save and reports a
// failure in a message box as the other saves do. They return the text
// for the status line, empty when there is nothing to say (or the user
// cancelled).
//
// Export Picture: the format comes from the file name's suffix (.png, .svg,
// .pdf); a PNG asks for its scale, 1, 2 or 4.
std::string ExportPicture(frmTonvale& w, PictureKind which);
// Copy Picture: the whole window as a PNG image, twice the screen's scale,
// on the clipboard.
std::string CopyPicture(frmTonvale& w);
std::string ExportDataCsv(frmTonvale& w);
std::string ExportCurrentProfilesCsv(frmTonvale& w);
std::string ExportSelectedCellsCsv(frmTonvale& w);

}  // namespace tonvale
