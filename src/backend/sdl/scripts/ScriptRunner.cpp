/*
 * Plays a parsed script against the running program, ahead of each frame. before_frame works on
 * the command at m_index: it returns RunFrame when the program should run a frame with what was
 * just done, or goes on to the next command in the same call when no frame is needed. m_started,
 * m_started_at and m_phase hold the progress within one command. A screenshot merely leaves a path
 * in m_capture, and the frame has to be taken before the following call clears it.
 */
#include "backend/sdl/scripts/ScriptRunner.h"

#include "backend/sdl/shell/EditKeys.h"
#include "content/devtools/BoardShowcase.h"
#include "content/panel/ColourPanel.h"
#include "core/GameController.h"
#include "core/MatchSeam.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStore.h"
#include "runtime/ui/InputField.h"

namespace backend {

namespace {

// Running times are sums of frame lengths; this keeps "wait 1" at 60 fps from taking a 61st frame.
constexpr double kTimeSlack = 1e-6;

// A point of the command in window pixels: as written, placed from the canvas, or as a share of
// the canvas (which fills the window) and so of the window.
WindowPoint at(ScriptCommand const& c, float x, float y, ScriptHost& host)
{
    switch (c.coordinates) {
    case Coordinates::Canvas:
        return host.window_point_of_canvas({ x, y });
    // Scaled by the canvas's current size, then placed by the host like any canvas point. On a
    // canvas 1280 wide, 0.25 becomes x = 320.
    case Coordinates::Relative: {
        rt::Vec2 size = host.runtime().canvas().size();
        return host.window_point_of_canvas({ x * size.x, y * size.y });
    }
    case Coordinates::Window:
        break;
    }
    return { x, y };
}

}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string label, std::filesystem::path base_dir)
    : m_commands(std::move(commands))
    , m_label(std::move(label))
    , m_base_dir(std::move(base_dir))
{
}

std::string ScriptRunner::message_for_line(int line, std::string const& reason) const
{
    return m_label + ":" + std::to_string(line) + ": " + reason;
}

// Clearing m_started makes the next command take a fresh start time when it is first looked at.
void ScriptRunner::next()
{
    ++m_index;
    m_started = false;
    m_phase = 0;
}

// Cites the command at m_index, so it has to be called before next(); afterwards it would name the
// wrong line or read past the end.
ScriptRunner::Step ScriptRunner::fail(std::string const& reason)
{
    m_error = message_for_line(m_commands[m_index].line, reason);
    return Step::Failed;
}

ScriptRunner::Step ScriptRunner::before_frame(double now, ScriptHost& host)
{
    m_capture.reset();
    // Comes before any command, so Escape is held for exactly one frame, even when the key was the
    // script's last command and this call finishes the run.
    if (m_release_escape) {
        host.set_escape_held(false);
        m_release_escape = false;
    }
    while (m_index < m_commands.size()) {
        ScriptCommand const& c = m_commands[m_index];
        // Timing starts at the frame in which the command is first reached, not when the one
        // before was due. If "wait 1" begins at 0 and ends at 1.01, a second "wait 1" ends no
        // sooner than about 2.01.
        if (!m_started) {
            m_started = true;
            m_started_at = now;
        }
        switch (c.op) {
        case ScriptOp::Wait:
            if (now + kTimeSlack >= m_started_at + c.seconds) {
                next();
                continue;
            }
            return Step::RunFrame;
        case ScriptOp::Click:
        case ScriptOp::Tap:
            // Press and release fall in two separate frames. The point is worked out once, at the
            // press, so the release lands on the same spot even if the object has moved or gone in
            // between.
            if (m_phase == 0) {
                if (c.op == ScriptOp::Click) {
                    auto* scene = host.runtime().scene();
                    auto* target = scene ? scene->find_active_named(c.name) : nullptr;
                    if (!target)
                        return fail("no active object named \"" + c.name + "\" to click");
                    m_point = host.window_point_of(*target);
                } else {
                    m_point = at(c, c.x1, c.y1, host);
                }
                host.pointer_down(m_point);
                m_phase = 1;
            } else {
                host.pointer_up(m_point);
                next();
            }
            return Step::RunFrame;
        case ScriptOp::Down:
            host.pointer_down(at(c, c.x1, c.y1, host));
            next();
            return Step::RunFrame;
        case ScriptOp::Move:
            host.pointer_move(at(c, c.x1, c.y1, host));
            next();
            return Step::RunFrame;
        case ScriptOp::Up:
            host.pointer_up(at(c, c.x1, c.y1, host));
            next();
            return Step::RunFrame;
        case ScriptOp::Swipe: {
            if (m_phase == 0) {
                host.pointer_down(at(c, c.x1, c.y1, host));
                m_phase = 1;
                return Step::RunFrame;
            }
            // Time counts from the frame of the press. For a swipe of 0.15 s from x 100 to 400,
            // 0.05 s later u is 1/3 and the pointer moves to 200. The parser has ruled out a
            // duration of 0.
            double u = (now - m_started_at) / c.seconds;
            if (u + kTimeSlack < 1.0) {
                auto f = static_cast<float>(u);
                host.pointer_move(at(c, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f, host));
            } else {
                // Uses the end point itself, since u may have run past 1. After one long frame the
                // swipe can get here without any move in between.
                host.pointer_up(at(c, c.x2, c.y2, host));
                next();
            }
            return Step::RunFrame;
        }
        case ScriptOp::Type: {
            auto* scene = host.runtime().scene();
            auto* target = scene ? scene->find_active_named(c.name) : nullptr;
            if (!target)
                return fail("no active object named \"" + c.name + "\" to type into");
            auto* field = target->get_component<rt::InputField>();
            if (!field || !field->enabled())
                return fail("the object \"" + c.name + "\" has no enabled text field to type into");
            // begin_edit can be turned down, so editing() is asked before the text is set. The
            // edit opens and closes within this call, and the script goes on without a frame.
            field->begin_edit();
            if (!field->editing())
                return fail("the text field on \"" + c.name + "\" does not take input now");
            field->set_text(c.text);
            field->end_edit();
            next();
            continue;
        }
        case ScriptOp::Keys:
        case ScriptOp::Compose: {
            // Unlike `type`, these act on whichever field an earlier step left in editing, and
            // leave the edit open.
            auto* field = host.runtime().event_system().editing_field();
            if (!field)
                return fail(std::string("no text field is being edited to ") + (c.op == ScriptOp::Keys ? "type into" : "compose in")
                    + " (click one first)");
            if (c.op == ScriptOp::Keys)
                field->insert(c.text);
            else
                field->set_composition(c.text);
            next();
            return Step::RunFrame;
        }
        case ScriptOp::Key: {
            // As the program takes a key: a field being edited takes it (Escape cancels the
            // edit), otherwise Escape is held for a frame and the other keys do nothing.
            auto stroke = key_named(c.name);
            auto* field = host.runtime().event_system().editing_field();
            if (auto press = stroke ? edit_key_of(*stroke) : std::nullopt; field && press) {
                field->press(press->key, press->selection);
            } else if (stroke && stroke->code == SDLK_ESCAPE) {
                host.set_escape_held(true);
                m_release_escape = true;
            }
            next();
            return Step::RunFrame;
        }
        case ScriptOp::Screenshot: {
            std::filesystem::path path = c.name;
            // An absolute path is kept as it is; a relative one goes under the base folder when
            // there is one, so "a.png" with base "out" becomes "out/a.png".
            m_capture = path.is_relative() && !m_base_dir.empty() ? m_base_dir / path : path;
            // Saved now because next() moves on before the frame is written, and a failed write
            // still has to cite this line.
            m_capture_line = c.line;
            next();
            return Step::RunFrame;
        }
        case ScriptOp::Board: {
            auto* scene = host.runtime().scene();
            if (!scene || !content::show_board(*scene, c.board))
                return fail("board " + std::to_string(c.board) + " needs the main scene");
            next();
            return Step::RunFrame;
        }
        case ScriptOp::Colours: {
            auto* scene = host.runtime().scene();
            if (!scene || !content::show_colour_panel(*scene, c.board))
                return fail("colours " + std::to_string(c.board) + " needs the main scene");
            next();
            return Step::RunFrame;
        }
        case ScriptOp::ExpectActive:
        case ScriptOp::ExpectInactive: {
            auto* scene = host.runtime().scene();
            // Having no scene counts as having no active object, so `expect inactive` passes then
            // and `expect active` fails.
            bool active = scene && scene->find_active_named(c.name);
            if (active != (c.op == ScriptOp::ExpectActive))
                return fail("expected " + std::string(active ? "no active object" : "an active object") + " named \"" + c.name
                    + "\": a step before this line did not take effect");
            next();
            continue;
        }
        case ScriptOp::ExpectStore: {
            int stored = host.runtime().prefs().get_int(c.name);
            if (stored != c.value)
                return fail("expected " + c.name + " = " + std::to_string(c.value) + " in the store, found " + std::to_string(stored)
                    + ": a step before this line did not take effect");
            next();
            continue;
        }
        case ScriptOp::Resize: {
            std::string error;
            if (!host.resize(c.width, c.height, error))
                return fail("resize " + std::to_string(c.width) + " " + std::to_string(c.height) + ": " + error);
            // Takes a frame so that the scene is laid out for the new size before later commands
            // place their points.
            next();
            return Step::RunFrame;
        }
        case ScriptOp::Press: {
            GameController* gc = GameController::instance.try_get();
            std::int32_t board = 0;
            // Finds the first active board and numbers it from 1, so index 2 gives board 3. A null
            // controller skips the loop and leaves 0, which means the check below also guards the
            // use of `gc` after it.
            for (long i = 0; gc && i < gc->ScoreBoards.length() && board == 0; ++i) {
                if (gc->ScoreBoards.at(i).active_self())
                    board = static_cast<std::int32_t>(i + 1);
            }
            if (board == 0)
                return fail("press " + c.name + " needs a board shown");
            {
                // One step of the store, as a key or a button would make it in a callback.
                rt::PrefStore::StepScope step(host.runtime().prefs());
                MatchSeam& seam = gc->match_seam();
                if (c.name == "undo")
                    seam.undo(board);
                else
                    seam.redo(board);
            }
            // The braces have closed the store step by now, before the frame runs.
            next();
            return Step::RunFrame;
        }
        // The index stays put, so a further call would finish again and the commands after this
        // one never run.
        case ScriptOp::Quit:
            return Step::Finished;
        }
    }
    return Step::Finished;
}

}
