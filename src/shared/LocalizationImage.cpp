#include "shared/LocalizationImage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shared/LocalizationManager.h"

void LocalizationImage::start() { apply(); }

void LocalizationImage::update() {
    if (key != LocalizationManager::GetInstance().language) apply();
}

void LocalizationImage::apply() {
    key = LocalizationManager::GetInstance().language;
    eng::Image* image = gameObject().getComponent<eng::Image>();
    if (!image) {
        eng::log().error("LocalizationImage on \"" + gameObject().path() + "\" has no image element");
        return;
    }
    if (key == LocalizationManager::chinese) image->sprite = zh;
    else if (key == LocalizationManager::english) image->sprite = en;
}
