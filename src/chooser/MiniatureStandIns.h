#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

// FIXME: stand-ins for the five miniatures, which are being built elsewhere. They carry only what
// the reset commands reach: the static `instance`, registered when the miniature first starts (so
// a miniature that was never shown has none), and dataUpdate(). Board 5's refresh reloads the live
// digit counters from the store, which the board-5 reset relies on; the others refresh nothing
// yet. Replace this header by the miniatures' own when they are merged (one class per file there).

class miniscoreboard1 : public rt::ComponentOf<miniscoreboard1> {
public:
    static rt::Ref<miniscoreboard1> instance;
    void dataUpdate();

protected:
    void start() override;
    void on_destroy() override;
};

class miniscoreboard2 : public rt::ComponentOf<miniscoreboard2> {
public:
    static rt::Ref<miniscoreboard2> instance;
    void dataUpdate();

protected:
    void start() override;
    void on_destroy() override;
};

class miniscoreboard3 : public rt::ComponentOf<miniscoreboard3> {
public:
    static rt::Ref<miniscoreboard3> instance;
    void dataUpdate();

protected:
    void start() override;
    void on_destroy() override;
};

class miniscoreboard4 : public rt::ComponentOf<miniscoreboard4> {
public:
    static rt::Ref<miniscoreboard4> instance;
    void dataUpdate();

protected:
    void start() override;
    void on_destroy() override;
};

class miniScoreBoard5 : public rt::ComponentOf<miniScoreBoard5> {
public:
    static rt::Ref<miniScoreBoard5> instance;
    void dataUpdate();

protected:
    void start() override;
    void on_destroy() override;
};
