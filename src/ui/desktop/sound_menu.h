#pragma once
// The string as sound on the desktop: Run > Listen (the probe's sound or the
// modes', Stop, the pitch and the length) and File > Save Sound as WAV….
// The sound is made from a copy of the model, for listening in a thread of
// its own at a lower priority, so the window and its run go on meanwhile;
// for saving under a progress box with Cancel, as the long exports are.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sound/sound.h"

class QMenu;

namespace tonvale {

class frmTonvale;

// What plays a sound: 16-bit PCM, one channel, 44.1 kHz.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Why nothing can be played (no audio device, say); empty when it can.
  virtual QString Unavailable() const = 0;
  // Plays from the start, in place of anything playing; returns at once.
  virtual void Play(const QByteArray& pcm) = 0;
  virtual void Stop() = 0;
};

// The player on Qt Multimedia's default audio output.
std::unique_ptr<SoundPlayer> MakeAudioOutputPlayer();

class SoundMenus : public QObject {
  Q_OBJECT

 public:
  // `tell` shows a line on the status line.
  SoundMenus(frmTonvale& form, std::function<void(const QString&)> tell, QObject* parent);
  ~SoundMenus() override;

  // File > Save Sound as WAV… at the end of `file`.
  void AddSaveTo(QMenu* file);
  // Run > Listen at the end of `run`.
  void AddListenTo(QMenu* run);

  // The player, made when first needed; a test puts in its own first.
  SoundPlayer& Player();
  void SetPlayer(std::unique_ptr<SoundPlayer> player);

  // The pitch and the length chosen in the Listen menu, and the source.
  sound::SoundOptions Options(sound::SoundSource source) const;

  // Makes the sound in the background and plays it; says on the status line
  // when there is nothing to play it on.
  void Listen(sound::SoundSource source);
  void StopListening();
  // Whether a sound is being made for listening.
  bool Making() const { return worker_.joinable(); }

  // File > Save Sound as WAV… (the probe's sound, or the modes' when the
  // last sound listened to was theirs); the text for the status line.
  std::string SaveSoundAsWav();

 signals:
  // A sound made for listening was handed to the player, or refused.
  void soundDone();

 private:
  void Finished(uint64_t generation, const sound::Sound& s, sound::SoundOptions options);
  void StopMaking();

  frmTonvale& form_;
  std::function<void(const QString&)> tell_;
  std::unique_ptr<SoundPlayer> player_;
  double pitch_ = sound::kDefaultPitch;
  double seconds_ = sound::kDefaultSeconds;
  sound::SoundSource lastSource_ = sound::SoundSource::Probe;
  uint64_t generation_ = 0;
  std::jthread worker_;
};

}  // namespace tonvale
