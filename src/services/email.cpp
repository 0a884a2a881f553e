/*
 * Opens the mail plug-in's class when the service becomes the instance and passes mail requests on
 * to it; if that failed, MailTo does nothing.
 */
#include "services/email.h"

#include "platform/log.h"

void Email::OnBecomeInstance() {
    try {
        _pluginClass = PluginObject::OpenClass("email.EmailLauncher");
    } catch (const PluginError& error) {
        Log::Warning("e-mail plug-in: {}", error.what());
    }
}

void Email::MailTo(const std::string& subject, const std::string& mailto) {
    if (!_pluginClass) return;
    Log::Debug("{}", _pluginClass->Description());
    _pluginClass->Call("SendEmail", {subject, mailto});
}
