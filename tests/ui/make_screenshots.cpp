// make screenshots: the pictures of docs/images/ from the real window,
// offscreen. Usage: tonvale_screenshots FOLDER EXAMPLES
#include <QApplication>
#include <QTextStream>

#include "ui/desktop/mod_tonvale.h"
#include "ui/screenshots.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tonvale::ConfigureApplication(app);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: tonvale_screenshots FOLDER EXAMPLES\n";
    return 2;
  }
  const QStringList failed = tonvale::test::MakeScreenshots(QString::fromLocal8Bit(argv[1]),
                                                            QString::fromLocal8Bit(argv[2]));
  for (const QString& name : failed) err << "not written: " << name << "\n";
  return failed.isEmpty() ? 0 : 1;
}
