#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Scene;

// Scene builders by name. A builder creates the scene's objects and components and wires them;
// the runtime wakes the scene after the builder returns.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void add(std::string name, Builder builder) { m_builders[std::move(name)] = std::move(builder); }
    Builder const* find(std::string_view name) const
    {
        auto it = m_builders.find(name);
        return it == m_builders.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (auto& [name, _] : m_builders)
            out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Builder, std::less<>> m_builders;
};

}
