#include "settings/settingManager.h"

rt::Ref<settingManager> settingManager::instance { "settingManager.instance" };

void settingManager::awake() { instance = *this; }

void settingManager::on_destroy()
{
    if (instance.try_get() == this)
        instance = nullptr;
}
