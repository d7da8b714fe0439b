// Renders the scalable icon to the square PNG sizes that desktops look up in
// the hicolor theme: render_icon ICON.svg OUTDIR SIZE... writes OUTDIR/SIZE.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // Set before the QGuiApplication is made, so it runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Bad usage or sizes exit with 2; an unreadable icon or unwritable file exits with 1.
  if (argc < 4) {
    std::fputs("usage: render_icon ICON.svg OUTDIR SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    // toInt gives 0 for text that is not a whole number, so "abc" is refused like "0".
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A transparent start keeps the icon's empty parts clear; render scales the SVG to the whole
    // square.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    // Size 48 writes OUTDIR/48.png, its format taken from the suffix.
    if (!image.save(outDir + QLatin1Char('/') + QString::number(size) + QLatin1String(".png"))) {
      std::fprintf(stderr, "render_icon: cannot write size %d\n", size);
      return 1;
    }
  }
  return 0;
}
