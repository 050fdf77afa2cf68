// The Share button of the real main scene on the desktop back end: the score text reaches the
// system clipboard and reads back through SDL (the X clipboard under a virtual display, SDL's own
// under the headless drivers).

#include "support/Settled.h"

#include "backend/sdl/services/SystemServicesSdl.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Video for the clipboard: the display the test runs under, or the headless driver without one.
class SdlVideo {
public:
    SdlVideo()
    {
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        m_ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~SdlVideo()
    {
        if (m_ok)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok { false };
};

std::string clipboard_text()
{
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}

TEST(ShareClipboardSdl, ShareFromThePanelFillsTheSystemClipboard)
{
    SdlVideo video;
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    SDL_SetClipboardText("before");

    rt::PrefStoreMemory store;
    backend::SystemServicesSdl system;
    rt::RecordingAudioSource audio;
    rt::TextCaseIcu text_case { "en_US" };
    rt::TextBoundariesIcu text_boundaries;
    rt::Runtime runtime({ store, system, audio, text_case, text_boundaries });
    content::register_scenes(runtime.scenes());
    runtime.load_scene_now("myscene");
    double t = 0;
    auto run_until = [&](double end) {
        for (; t < end; t += 1.0 / 60)
            runtime.tick(t);
    };
    run_until(support::kMainSceneSettled);

    store.set_int("B3BlueScoreText", 7);
    store.set_int("B3RedScoreText", 11);
    store.set_string("B3RedTeamName", "Café 🏀");
    // The panel opened as the gear opens it, board 3's card brought to the centre of the carousel,
    // where the panel's tracking step makes it the live button's board.
    auto& settings = *settingManager::instance;
    GameController::instance->settingButtonClick();
    settings.OpenSettings();
    rt::PanelSnapper::instance->GoToPanel(2);
    run_until(t + 1.0);
    ASSERT_EQ(settings.LiveButton->object().name(), "3");
    auto* share = runtime.scene()->find_active_named("ShareButton");
    ASSERT_NE(share, nullptr);
    share->get_component<rt::Button>()->click();
    runtime.tick(t);

    EXPECT_EQ(clipboard_text(), "Home Team - 7\nCafé 🏀 - 11\n");
}
