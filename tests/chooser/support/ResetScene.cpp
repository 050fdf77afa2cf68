#include "chooser/support/ResetScene.h"

#include "chooser/MiniatureStandIns.h"
#include "runtime/audio/SoundSource.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

namespace fixture {

namespace {

rt::Text& add_text(rt::SceneObject& parent, char const* name)
{
    auto& text = parent.add_child(name).add_component<rt::Text>();
    text.set_text("00");
    return text;
}

template<typename Miniature>
void add_miniature(rt::SceneObject& parent, char const* name)
{
    parent.add_child(name).add_component<Miniature>();
}

}

ResetScene::ResetScene(std::set<int> miniatures)
    : m_miniatures(std::move(miniatures))
{
}

void ResetScene::start()
{
    f.start();
    rt::Scene& scene = *f.runtime().scene();
    GameController& c = gc();

    auto& timer = scene.add_root("Timer");
    c.B4TimerMinite = add_text(timer, "B4TimerMinite");
    c.B4timerSeconds = add_text(timer, "B4timerSeconds");
    c.MiliSecondText = add_text(timer, "MiliSecondText");
    auto& running = timer.add_child("click_on_timer");
    running.set_active(false);
    c.click_on_timer = running;
    c.TimerOver = timer.add_child("TimerOver").add_component<rt::SoundSource>();

    auto& labels = scene.add_root("Set time");
    settings().miniteText = add_text(labels, "miniteText");
    settings().SecondText = add_text(labels, "SecondText");

    auto& minis = scene.add_root("Miniatures");
    if (m_miniatures.contains(1))
        add_miniature<miniscoreboard1>(minis, "miniscoreboard1");
    if (m_miniatures.contains(2))
        add_miniature<miniscoreboard2>(minis, "miniscoreboard2");
    if (m_miniatures.contains(3))
        add_miniature<miniscoreboard3>(minis, "miniscoreboard3");
    if (m_miniatures.contains(4))
        add_miniature<miniscoreboard4>(minis, "miniscoreboard4");
    if (m_miniatures.contains(5))
        add_miniature<miniScoreBoard5>(minis, "miniScoreBoard5");
    f.frame();
    store().clear_writes();
}

void ResetScene::show(int board)
{
    for (int i = 0; i < 5; ++i)
        f.view(i).set_active(i == board - 1);
    chooser().currentIndex = board;
}

std::string ResetScene::timer_texts()
{
    return settings().miniteText->text() + " " + settings().SecondText->text() + " " + gc().B4TimerMinite->text() + " "
        + gc().B4timerSeconds->text() + " " + gc().MiliSecondText->text();
}

}
