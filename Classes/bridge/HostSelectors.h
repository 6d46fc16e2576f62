#pragma once
// The one selector the host can call: every scene that registers it first clears the group, so
// the group holds at most the last registering scene's.
#include "hostmsg/HostMessages.h"

inline constexpr const char* kHostSelectorGroup = "HelloWorldSelectors";
inline constexpr const char* kChangeLabelSelectorName = "ChangeLabelSelector";

template <class SceneLayer>
void registerChangeLabelSelector(SceneLayer* layer) {
    hostmsg::RemoveSelectorsInGroup(kHostSelectorGroup);
    hostmsg::AddSelector(kHostSelectorGroup, kChangeLabelSelectorName,
                         &SceneLayer::ChangeLabelSelector, layer);
}
