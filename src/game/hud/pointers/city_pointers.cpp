/*
 * Shows a pointer to a city while that city can level up. CityPointers creates one pointer per
 * registered city and destroys it on unregistering. Each pointer then checks its city every frame
 * and either points at it or hides.
 */
#include "game/hud/pointers/city_pointers.h"

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/hud/popups/popups_controller.h"
#include "game/map/camera/drag_camera.h"

namespace tanwick::game {

CityPointer& CityPointer::Build(GameObject& object) {
    object.SetName("CityPointer");
    auto& pointer = object.AddComponent<CityPointer>();
    pointer.AddParts("icons/city");
    return pointer;
}

void CityPointer::Init(IHexBuilding& hexBuilding) {
    // For another kind of building the city is not set, and CanLevelUp treats a missing city as
    // false.
    if (hexBuilding.Kind() == BuildingTypes::City) city = &dynamic_cast<City&>(hexBuilding);
}

void CityPointer::Update() {
    if (CanLevelUp()) {
        PointAt(dragCamera->MainCamera().WorldToScreenPoint(city->transform().Position() - offsetFromBuildingCenter));
    } else {
        Hide();
    }
}

void CityPointer::ReturnToMarker() {
    // Closes the popups before the camera sets off for the city.
    popupsController->CloseAll();
    dragCamera->MoveCameraToHex(city->CubePosition(), timeReturn);
}

bool CityPointer::CanLevelUp() const {
    // Tested first, so the next level's target is not asked for at the highest level. Reaching the
    // target exactly is enough: 10 of 10 passes, 9 does not.
    if (!city || city->Level().IsMaxLevelReached()) return false;
    const CityModel& model = city->CityModel();
    return model.ExchangeStorage().Count() >= model.NextLevelTargetExchangeCount();
}

CityPointers& CityPointers::Build(GameObject& object) {
    object.SetName("CityPointers");
    RectOf(object).Stretch();
    return object.AddComponent<CityPointers>();
}

void CityPointers::RegisterBuilding(IHexBuilding& hexBuilding) {
    // Registering the same city twice keeps the first pointer.
    if (hexBuilding.Kind() != BuildingTypes::City || cities.Contains(&hexBuilding)) return;
    CityPointer& pointer = instantiator->Instantiate(CityPointer::Build, gameObject());
    cities.Add(&hexBuilding, &pointer);
    pointer.Init(hexBuilding);
}

void CityPointers::UnregisterBuilding(const IHexBuilding& hexBuilding) {
    // A building without a pointer, such as one that is not a city, yields null here and nothing
    // is destroyed.
    if (CityPointer** pointer = cities.Find(&hexBuilding)) (*pointer)->gameObject().Destroy();
    cities.Remove(&hexBuilding);
}

}  // namespace tanwick::game
