#pragma once

namespace rt {
class InputField;
class Runtime;
}

namespace backend {

class Output;

// The platform's text input (the input method, an on-screen keyboard): on only while a field is
// being edited, and told where that field shows so that its candidates sit beside it. Desktop SDL
// starts with text input on; stop() turns it off until a field is edited.
class TextInput {
public:
    void stop();
    // Follows the field being edited now; does nothing while that has not changed.
    void sync(rt::Runtime&, Output const&);

private:
    rt::InputField* m_field { nullptr };
};

}
