#pragma once
// One QApplication for all window tests, styled as the program is.

class QApplication;

namespace tonvale::test {

QApplication& TestApplication();

}  // namespace tonvale::test
