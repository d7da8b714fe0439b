#pragma once
// The picture behind the controls of the window: blue graph paper with the
// faint envelopes of the first standing waves of a string.

#include <QImage>

namespace tonvale {

inline constexpr int kBackgroundPictureSize = 1024;

QImage MakeBackgroundPicture();

}  // namespace tonvale
