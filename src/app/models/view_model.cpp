#include "view_model.h"

#include <QQmlEngine>

#include "core_mirror.h"

namespace courtmark {

ViewModel::ViewModel(QObject* parent) : QObject(parent) {}

void ViewModel::componentComplete() {
    core_ = CoreMirror::of(qmlEngine(this));
    if (!core_) return;
    connect(core_, &CoreMirror::synced, this, [this] { read(); });
    read();
}

Host* ViewModel::host() const {
    return core_ ? &core_->host() : nullptr;
}

}  // namespace courtmark
