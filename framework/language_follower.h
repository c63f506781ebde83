// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Texts a window puts on a widget it does not own, such as the menu it adds
// to a screen: set now, and set again whenever that widget's language
// changes. The follower lives as long as the widget.
class LanguageFollower : public QObject {
public:
    LanguageFollower(QObject* watched, std::function<void()> retranslate)
        : QObject(watched)
        , retranslate_(std::move(retranslate))
    {
        watched->installEventFilter(this);
        retranslate_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> retranslate_;
};

inline void followLanguage(QObject* watched, std::function<void()> retranslate)
{
    new LanguageFollower(watched, std::move(retranslate));
}
