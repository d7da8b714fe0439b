/*
 * Adds File > Save Sound as WAV and the Run > Listen menu with its pitch and length choices, and
 * makes the sounds they ask for. Listen hands a copy of the model without its run records to a
 * worker thread, which makes the sound and posts it back to this object's thread; Finished plays
 * it through a SoundPlayer, by default one on the default audio output. Every Listen and
 * StopMaking raises a generation count, so a result that arrives late is dropped. Saving makes the
 * sound again under a progress box that can stop it, then writes it as WAV.
 */
#include "ui/desktop/sound_menu.h"

#include <QActionGroup>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMenu>
#include <QMetaObject>
#include <optional>
#include <utility>

#include "files/elements.h"
#include "sound/wav.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/save_from_screen.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tonvale {
namespace {

//: File dialog filters: translate the descriptions only, keep every | and every pattern
constexpr const char* kWavFileFilter =
    QT_TRANSLATE_NOOP("FileFilters", "WAV Files (*.wav)|*.wav|All Files (*.*)|*.*");

// Making a sound for listening yields to the window and to its run.
constexpr int kMakingNiceness = 5;

void YieldToTheWindow() {
#ifdef __linux__
  // On Linux this lowers only the calling thread's priority, that of the worker, and leaves the
  // window's thread alone; elsewhere nothing changes.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kMakingNiceness);
#endif
}

QAudioFormat PcmFormat() {
  // Mono, 16-bit, at the sound's sample rate: the format Unavailable checks, the sink plays and
  // PcmBytes produces.
  QAudioFormat f;
  f.setSampleRate(sound::kSampleRate);
  f.setChannelCount(1);
  f.setSampleFormat(QAudioFormat::Int16);
  return f;
}

class AudioOutputPlayer final : public SoundPlayer {
 public:
  ~AudioOutputPlayer() override { Stop(); }

  // An empty text means the sound can be played; Listen shows any other text instead of making a
  // sound.
  QString Unavailable() const override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      return QCoreApplication::translate(
          "tonvale::SoundMenus",
          "No audio device: the sound cannot be played here; File > Save Sound as WAV… saves it.");
    }
    if (!device.isFormatSupported(PcmFormat())) {
      return QCoreApplication::translate(
                 "tonvale::SoundMenus",
                 "The audio device %1 does not play 16-bit sound at 44.1 kHz.")
          .arg(device.description());
    }
    return {};
  }

  void Play(const QByteArray& pcm) override {
    // Stopping first closes the buffer before its data is replaced, so a new sound cuts off the
    // one playing.
    Stop();
    buffer_.setData(pcm);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), PcmFormat());
    // The sink reads from buffer_, which stays open with this data until the next Stop.
    sink_->start(&buffer_);
  }

  void Stop() override {
    if (sink_) {
      sink_->stop();
      sink_.reset();
    }
    buffer_.close();
  }

 private:
  QBuffer buffer_;
  std::unique_ptr<QAudioSink> sink_;
};

QByteArray PcmBytes(const sound::Sound& s) {
  const std::vector<int16_t> pcm = sound::ToPcm16(s.samples);
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(pcm.size() * 2));
  for (const int16_t v : pcm) {
    const auto u = static_cast<uint16_t>(v);
    // Low byte first, then high byte: -2 (0xfffe) becomes fe, ff.
    bytes.append(static_cast<char>(u & 0xffU));
    bytes.append(static_cast<char>(u >> 8));
  }
  return bytes;
}

QString Described(const sound::SoundOptions& o) {
  //: The sound told in the status line; c/2L is the fundamental of the string, played at %1 Hz
  return (o.source == sound::SoundSource::Modes
              ? QCoreApplication::translate("tonvale::SoundMenus",
                                            "the modes' sound, c/2L at %1 Hz, %2 s")
              : QCoreApplication::translate("tonvale::SoundMenus",
                                            "the probe's sound, c/2L at %1 Hz, %2 s"))
      .arg(QString::fromStdString(RealText(o.pitch)))
      .arg(QString::fromStdString(RealText(o.seconds)));
}

}  // namespace

std::unique_ptr<SoundPlayer> MakeAudioOutputPlayer() {
  return std::make_unique<AudioOutputPlayer>();
}

SoundMenus::SoundMenus(frmTonvale& form, std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent), form_(form), tell_(std::move(tell)) {
  setObjectName(QStringLiteral("soundMenus"));
}

SoundMenus::~SoundMenus() { StopMaking(); }

void SoundMenus::AddSaveTo(QMenu* file) {
  QAction* save = file->addAction(tr("Save &Sound as WAV…"));
  save->setObjectName(QStringLiteral("actSaveSoundWav"));
  connect(save, &QAction::triggered, this, [this] {
    const std::string said = SaveSoundAsWav();
    if (!said.empty()) tell_(QString::fromStdString(said));
  });
}

void SoundMenus::AddListenTo(QMenu* run) {
  run->addSeparator();
  QMenu* listen = run->addMenu(tr("&Listen"));
  listen->setObjectName(QStringLiteral("menuListen"));
  // Each item gets an object name and is connected with this object as context, so its slot goes
  // when the menus do.
  const auto add = [this, listen](const char* name, const QString& text, auto slot) {
    QAction* a = listen->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add("actListenProbe", tr("&Probe"), [this] { Listen(sound::SoundSource::Probe); });
  add("actListenModes", tr("&Modes"), [this] { Listen(sound::SoundSource::Modes); });
  add("actListenStop", tr("&Stop"), [this] { StopListening(); });
  listen->addSeparator();

  QMenu* pitch = listen->addMenu(tr("P&itch"));
  auto* pitches = new QActionGroup(pitch);
  for (const int hz : {110, 220, 440, 880}) {
    QAction* a = pitch->addAction(tr("%1 Hz").arg(hz));
    a->setObjectName(QStringLiteral("actPitch%1").arg(hz));
    a->setCheckable(true);
    // The item that matches the default starts checked; the action group lets only one be checked
    // at a time.
    a->setChecked(hz == sound::kDefaultPitch);
    pitches->addAction(a);
    connect(a, &QAction::triggered, this, [this, hz] { pitch_ = hz; });
  }
  QMenu* length = listen->addMenu(tr("&Length"));
  auto* lengths = new QActionGroup(length);
  for (const int s : {1, 3, 10}) {
    QAction* a = length->addAction(tr("%1 s").arg(s));
    a->setObjectName(QStringLiteral("actLength%1").arg(s));
    a->setCheckable(true);
    a->setChecked(s == sound::kDefaultSeconds);
    lengths->addAction(a);
    connect(a, &QAction::triggered, this, [this, s] { seconds_ = s; });
  }
}

SoundPlayer& SoundMenus::Player() {
  // Made on first use, so a player given through SetPlayer earlier is kept.
  if (!player_) player_ = MakeAudioOutputPlayer();
  return *player_;
}

void SoundMenus::SetPlayer(std::unique_ptr<SoundPlayer> player) {
  // The old player is stopped before it is replaced, so its sound does not go on playing.
  if (player_) player_->Stop();
  player_ = std::move(player);
}

sound::SoundOptions SoundMenus::Options(sound::SoundSource source) const {
  return {source, pitch_, seconds_};
}

void SoundMenus::Listen(sound::SoundSource source) {
  lastSource_ = source;
  const QString unavailable = Player().Unavailable();
  if (!unavailable.isEmpty()) {
    tell_(unavailable);
    // soundDone is emitted even when no sound is made, so whatever waits for it always hears back.
    emit soundDone();
    return;
  }
  // StopMaking raises the generation itself, so the new one is taken after it and older posted
  // results no longer match.
  StopListening();
  const uint64_t generation = ++generation_;
  const sound::SoundOptions options = Options(source);
  tell_(tr("Making %1…").arg(Described(options)));
  worker_ = std::jthread([this, generation, options,
                          model = CopyWithoutRunRecords(form_.m)](std::stop_token stop) {
    YieldToTheWindow();
    sound::Sound s = sound::MakeSound(model, options, nullptr, stop);
    // A cancelled sound posts nothing, so neither Finished nor soundDone follows it.
    if (s.cancelled) return;
    // A queued call runs Finished on this object's thread rather than the worker's; the sound is
    // moved into the call.
    QMetaObject::invokeMethod(
        this, [this, generation, s = std::move(s), options] { Finished(generation, s, options); },
        Qt::QueuedConnection);
  });
}

void SoundMenus::Finished(uint64_t generation, const sound::Sound& s, sound::SoundOptions options) {
  // A sound asked for afterwards, or a Stop, has made this one unwanted.
  if (generation != generation_) return;
  if (worker_.joinable()) worker_.join();  // it has nothing left to do but return
  if (!s.refusal.empty()) {
    tell_(tr("No sound: %1").arg(QString::fromStdString(s.refusal)));
  } else {
    Player().Play(PcmBytes(s));
    QString said = tr("Playing %1.").arg(Described(options));
    if (!s.note.empty()) said += QStringLiteral(" ") + QString::fromStdString(s.note);
    tell_(said);
  }
  emit soundDone();
}

void SoundMenus::StopMaking() {
  ++generation_;  // whatever the stopped work posts is dropped
  if (worker_.joinable()) {
    // Asks MakeSound to stop through its stop token, then waits for the thread to finish.
    worker_.request_stop();
    worker_.join();
  }
}

void SoundMenus::StopListening() {
  StopMaking();
  if (player_) player_->Stop();
}

std::string SoundMenus::SaveSoundAsWav() {
  const std::optional<std::filesystem::path> path = ChooseFileToSave(
      form_.platform, kWavFileFilter, tr("Save Sound as WAV").toStdString(), ".wav");
  // A cancelled dialog gives an empty text, so the status line stays as it is.
  if (!path) return {};
  // The sound saved is of the source last listened to, at the pitch and length chosen now.
  const sound::SoundOptions options = Options(lastSource_);
  const StringModel model = CopyWithoutRunRecords(form_.m);
  std::string note;
  const SaveResult saved = SaveWithProgress(
      form_.platform, FillIn(tr("Making the sound for %1").toStdString(), {path->string()}),
      [&](const SaveProgress& progress) {
        std::stop_source stop;
        int64_t shown = -1;
        const sound::Sound s = sound::MakeSound(
            model, options,
            [&](double fraction) {
              // The box is told at most a thousand times.
              const auto done = static_cast<int64_t>(fraction * 1000.0);
              if (!progress || done == shown) return;
              shown = done;
              // A false from the progress box, its Cancel, stops MakeSound, which then returns a
              // cancelled sound.
              if (!progress(done, 1000)) stop.request_stop();
            },
            stop.get_token());
        SaveResult r;
        if (s.cancelled) {
          r.Cancelled = true;
          return r;
        }
        if (!s.refusal.empty()) {
          r.Message = FillIn(tr("No sound to save: %1").toStdString(), {s.refusal});
          return r;
        }
        // Kept outside the callback so the note can follow the report of a successful save.
        note = s.note;
        return sound::SaveWav(*path, s);
      });
  std::string said = ReportSave(form_.platform, saved,
                                FillIn(tr("Sound saved to %1 (%2)").toStdString(),
                                       {path->string(), Described(options).toStdString()}));
  // The note is added only when the report has text to show.
  if (!said.empty() && !note.empty()) said += " " + note;
  return said;
}

}  // namespace tonvale
