#pragma once

#include "runtime/ui/Picture.h"

#include <map>
#include <memory>
#include <mutex>

namespace content {

// The pictures of one kind by key (a size, say), kept only while something else holds them: a
// scene that shows a picture shares the one picture with every other user of the same key, and
// once the last one lets go the picture, its pixels and its texture go too, instead of staying for
// the whole run. Asking again then makes a new picture (painted pictures cost nothing until they
// are first drawn). Safe on any thread.
template<typename Key>
class WeakPictures {
public:
    template<typename Make>
    rt::PictureRef get(Key const& key, Make const& make)
    {
        std::lock_guard guard(m_lock);
        if (auto it = m_pictures.find(key); it != m_pictures.end()) {
            if (auto picture = it->second.lock())
                return picture;
        }
        std::erase_if(m_pictures, [](auto const& entry) { return entry.second.expired(); });
        rt::PictureRef picture = make();
        m_pictures[key] = picture;
        return picture;
    }

private:
    std::mutex m_lock;
    std::map<Key, std::weak_ptr<rt::Picture const>> m_pictures;
};

}
