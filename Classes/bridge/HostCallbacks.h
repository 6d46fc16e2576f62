#pragma once
// The host's calls into the core, as plain functions: the JNI entries wrap them, and the
// in-process hosts call them directly. The view-scale request is ScaleMyView (ViewScaling.h).

void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
