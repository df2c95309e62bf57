// The name of the resources folder and the app's outside links, from the text asset "Marrek/marrek_constants". There, a
// value in braces, such as "{helpUrl}", stands for the build setting of that name.
#pragma once

#include <string>

namespace Vantor::Marrek::MarrekConstants {

std::string ANDROID_STORE();
std::string HELP_URL();
std::string PRIVACY_URL();
std::string VN_URL();
std::string TOU_URL();
std::string PLAY_SERVICES_URL();
std::string RESOURCES_FOLDER();
/// The base link of film streams.
std::string MOVIES_API_LINK();

}  // namespace Vantor::Marrek::MarrekConstants
