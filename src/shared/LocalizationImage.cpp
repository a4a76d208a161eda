#include "shared/LocalizationImage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shared/LocalizationManager.h"

// Also when the object is shown, so that a panel opened during a frame shows its picture at once.
// Only once the run's manager exists, as LocalizationText::onEnable says.
void LocalizationImage::onEnable() {
    if (LocalizationManager::exists() && gameObject().getComponent<eng::Image>()) apply();
}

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
