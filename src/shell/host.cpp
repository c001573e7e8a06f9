#include "shell/host.h"

#include <algorithm>

#include "platform/user_preferences.h"
#include "shell/music_player.h"
#include "shell/screen_builder.h"

namespace courtmark {

namespace {

// The platform as given, but for the key input the screens read.
Platform withKeys(const Platform& p, KeyInput& keys) {
    return {.store = p.store,
            .sound = p.sound,
            .keys = keys,
            .clock = p.clock,
            .network = p.network,
            .app = p.app,
            .capture = p.capture,
            .png = p.png,
            .files = p.files,
            .shareSheet = p.shareSheet,
            .android = p.android,
            .urls = p.urls,
            .ads = p.ads,
            .settings = p.settings,
            .preferences = p.preferences,
            .speech = p.speech,
            .wake = p.wake,
            .sheets = p.sheets,
            .worker = p.worker,
            .texts = p.texts};
}

}  // namespace

Host::Host(Platform& platform, ScreenRegistry screens)
    : backKey_(platform.keys),
      platform_(withKeys(platform, backKey_)),
      record_(platform.store),
      screens_(std::move(screens)),
      stepDone_([this] { return afterStep(); }) {}

Host::~Host() {
    scheduler_.dropAll();
    scene_.reset();
}

void Host::start(std::string_view screen) {
    scheduler_.setClock(time_, frame_);
    build(screen);
}

void Host::build(std::string_view screen) {
    scheduler_.dropAll();
    keyHandlers_.clear();
    scene_.reset();
    scene_ = std::make_unique<Scene>(std::string(screen), *this);
    scene_->setListener(this);
    scene_->setTexts(platform_.texts);
    unsettled_ = true;
    // The press that left the old screen is not the new screen's.
    backKey_.take();
    wakeWanted_ = false;
    ScreenBuilder builder(*scene_, *this);
    screens_.find(screen)->second(builder);
    const std::vector<Controller*>& controllers = scene_->controllers();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        Controller* c = controllers[i];
        if (!c->live()) continue;
        c->onActivate();
        if (afterStep()) return;
    }
    applyScreenWake();
    if (screenChanged_) screenChanged_();
}

bool Host::afterStep() {
    if (!pendingSwitch_) return false;
    const std::string next = std::move(*pendingSwitch_);
    pendingSwitch_.reset();
    build(next);
    return true;
}

void Host::requestSwitch(std::string_view screen) {
    if (hasScreen(screen)) pendingSwitch_ = std::string(screen);
}

void Host::frame(Micros dt) {
    time_ += dt;
    ++frame_;
    scheduler_.setClock(time_, frame_);
    askedDue_ = kNever;
    const Scene* scene = scene_.get();
    const std::uint64_t revision = scene_->revision();
    const std::uint64_t steps = scheduler_.stepCount();
    const float step = static_cast<float>(static_cast<double>(dt) / 1e6);

    // A press's tap runs as input does, before the frame's routines.
    if (backKey_.update()) backPressed();
    keysPressed();
    // The controller list is fixed once a layout is built; a switch replaces the scene and
    // ends the walk.
    bool switched = false;
    const std::vector<Controller*>& controllers = scene_->controllers();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        Controller* c = controllers[i];
        if (!c->live()) continue;
        c->onFrame(step);
        if (afterStep()) {
            switched = true;
            break;
        }
    }
    if (!switched) scheduler_.runDue(time_, frame_, stepDone_);
    if (viewSync_) viewSync_();
    scheduler_.runEndOfFrame(stepDone_);
    unsettled_ =
        scene_.get() != scene || scene_->revision() != revision || scheduler_.stepCount() != steps;
}

Micros Host::frameDue() const {
    if (unsettled_ || backKey_.changed()) return time_;
    return std::min(scheduler_.earliestDue(), askedDue_);
}

void Host::frameDueIn(Micros delay) {
    askedDue_ = std::min(askedDue_, time_ + std::max<Micros>(delay, 0));
}

TapResult Host::tap(Element& element) {
    const TapResult result = scene_->tapCheck(element);
    if (result != TapResult::Accepted) return result;
    const std::function<void()> handler = element.handler();
    unsettled_ = true;
    handler();
    afterStep();
    return result;
}

bool Host::call(Controller& controller, std::string_view name) {
    const std::function<void()>* handler = controller.handler(name);
    if (handler == nullptr) return false;
    const std::function<void()> fn = *handler;
    unsettled_ = true;
    fn();
    afterStep();
    return true;
}

void Host::edit(Element& field, std::string text) {
    unsettled_ = true;
    field.setText(std::move(text));
    if (field.handler()) {
        const std::function<void()> handler = field.handler();
        handler();
    }
    afterStep();
}

void Host::backPressed() {
    const Element* dialog = scene_->topModal();
    if (dialog == nullptr) return;
    Element* answer = scene_->backButton(*dialog);
    if (answer != nullptr && tap(*answer) == TapResult::Accepted) backKey_.take();
}

bool Host::answersKeys() const {
    return std::any_of(keyHandlers_.begin(), keyHandlers_.end(),
                       [](const auto& handler) { return handler.first->live(); });
}

void Host::keysPressed() {
    for (const Key key : backKey_.takePresses()) {
        // Looked up for each press: one may switch the screen, and the next is the new one's.
        for (std::size_t i = 0; i < keyHandlers_.size(); ++i) {
            if (!keyHandlers_[i].first->live()) continue;
            const std::function<bool(Key)> handler = keyHandlers_[i].second;
            if (!handler(key)) continue;
            unsettled_ = true;
            afterStep();
            break;
        }
    }
}

void Host::focusChanged(bool gained) {
    unsettled_ = true;
    focused_ = gained;
    applyScreenWake();
    const std::vector<Controller*>& controllers = scene_->controllers();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        Controller* c = controllers[i];
        if (!c->live()) continue;
        c->onFocus(gained);
        if (afterStep()) return;
    }
}

void Host::becameVisible(Controller& controller) {
    controller.onActivate();
}

void Host::becameHidden(Controller& controller) {
    scheduler_.dropOwnedBy(&controller);
}

void Host::bringMusicKeeper() {
    if (musicPlayer_ != nullptr) return;
    keptAcrossSwitches_ = std::make_unique<Scene>("kept", *this);
    musicPlayer_ = &keptAcrossSwitches_->addController<MusicPlayer>(keptAcrossSwitches_->root());
    musicPlaying_ = UserPreferences(platform_.preferences).music();
    if (musicPlaying_) platform_.sound.startMusic();
}

void Host::keepScreenOn(bool wanted) {
    wakeWanted_ = wanted;
    applyScreenWake();
}

void Host::languageChanged() {
    unsettled_ = true;
    ++languageRevision_;
    scene_->retranslate();
}

void Host::preferencesChanged() {
    unsettled_ = true;
    const bool music = UserPreferences(platform_.preferences).music();
    if (musicPlayer_ != nullptr && music != musicPlaying_) {
        musicPlaying_ = music;
        if (music)
            platform_.sound.startMusic();
        else
            platform_.sound.stopMusic();
    }
    applyScreenWake();
}

void Host::applyScreenWake() {
    const bool on =
        wakeWanted_ && focused_ && UserPreferences(platform_.preferences).keepScreenOn();
    if (on == wakeHeld_) return;
    wakeHeld_ = on;
    platform_.wake.setKeptOn(on);
}

void playSound(const Element& source) {
    Platform& platform = source.scene().host().platform();
    if (!UserPreferences(platform.preferences).sounds()) return;
    SoundPlayer& sound = platform.sound;
    if (source.text() == "splash")
        sound.playSplash();
    else
        sound.playClick();
}

}  // namespace courtmark
