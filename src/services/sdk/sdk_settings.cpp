/*
 * Reads the "sdk" and "ads" sections together into one global object, to which both `Current`
 * methods return references. Later edits to the file are therefore not seen while the game runs.
 */
#include "services/sdk/sdk_settings.h"

#include "engine/core/context.h"
#include "services/operator_settings.h"

namespace tanwick::services {
namespace {

struct LoadedSettings {
    SdkSettings sdk = Global<OperatorSettings>().Section<SdkSettings>();
    AdSettings ads = Global<OperatorSettings>().Section<AdSettings>();
};

}  // namespace

const SdkSettings& SdkSettings::Current() {
    return Global<LoadedSettings>().sdk;
}

void SdkSettings::Fields(JsonFields& f) {
    // These names are the keys the section accepts; a member missing here keeps its default, and
    // its key is reported as unknown.
    f("appKey", appKey)("appSecret", appSecret)("gdprApplicable", gdprApplicable);
    f("privacyPolicyAddress", privacyPolicyAddress)("supportAddress", supportAddress)("storeAddress", storeAddress);
    f("connectivityAddress", connectivityAddress)("mockPrivacyPolicyAddress", mockPrivacyPolicyAddress);
}

const AdSettings& AdSettings::Current() {
    return Global<LoadedSettings>().ads;
}

void AdSettings::Fields(JsonFields& f) {
    f("available", available)("interstitialGapSeconds", interstitialGapSeconds);
}

}  // namespace tanwick::services
