// The runtime on its own: every object file of the runtime library linked into one program with
// nothing but the standard library, and a few frames of a scene with a text field and a painted
// picture run on services that need no platform. A runtime object that used SQLite, ICU or
// another library would fail this program's link.
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/services/AudioSource.h"
#include "runtime/services/SystemServices.h"
#include "runtime/services/TextCase.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/text/TextBoundaries.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Picture.h"

#include <cstdio>

namespace {

class NoSystem final : public rt::SystemServices {
public:
    rt::OpenRequest open_url(std::string_view) override { return {}; }
    rt::OpenResult open_result(rt::OpenRequest) override { return rt::OpenResult::Failed; }
    void set_clipboard(std::string_view text) override { m_clipboard = text; }
    std::string clipboard_text() override { return m_clipboard; }
    rt::Platform platform() const override { return rt::Platform::Desktop; }
    bool has_handler_for(std::string_view) override { return false; }
    bool android_launch_intent_exists(std::string_view) override { return false; }
    rt::AndroidIntent android_create_chooser(rt::AndroidIntent const& target, std::string_view) override { return target; }
    void android_start_activity(rt::AndroidIntent const&) override { }

private:
    std::string m_clipboard;
};

class NoAudio final : public rt::AudioSource {
public:
    void play(std::string_view) override { }
};

class AsciiCase final : public rt::TextCase {
public:
    char16_t upper_unit(char16_t unit) const override { return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit; }
};

// Each byte a character: enough for the ASCII this program types.
class Bytes final : public rt::TextBoundaries {
public:
    std::vector<std::size_t> grapheme_boundaries(std::string_view utf8) const override
    {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i <= utf8.size(); ++i)
            out.push_back(i);
        return out;
    }
};

}

int main()
{
    rt::PrefStoreMemory store;
    NoSystem system;
    NoAudio audio;
    AsciiCase text_case;
    Bytes boundaries;
    rt::Runtime runtime({ store, system, audio, text_case, boundaries });
    rt::InputField* field = nullptr;
    runtime.scenes().add("alone", [&](rt::Scene& scene) { field = &scene.add_root("Field").add_component<rt::InputField>(); });
    runtime.load_scene_now("alone");
    field->set_character_limit(3);
    field->begin_edit();
    field->insert("abcd");
    auto picture = rt::make_painted_picture(2, 2, {}, [](std::span<std::uint8_t> rgba, int, int) { rgba[0] = 7; });
    picture->paint_ahead();
    for (int frame = 0; frame < 3; ++frame)
        runtime.tick(frame / 60.0);
    if (field->text() != "abc" || (*picture->pixels())[0] != 7) {
        std::fprintf(stderr, "runtime alone: the field holds \"%s\"\n", field->text().c_str());
        return 1;
    }
    std::puts("runtime alone: linked and ran");
    return 0;
}
