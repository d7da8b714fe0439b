#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Lumivex Vibrating String Experiment");
  window.resize(992, 699);
  window.show();
  return app.exec();
}
