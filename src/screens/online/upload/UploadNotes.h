// The two long texts the upload dialog opens from its buttons: the notes on publishing and the
// rules for uploaded saves. Highlighted phrases switch to the text colour 't' and back to white.
#pragma once

#include <string>

std::string PublishingInfoText();
std::string SaveUploadRulesText();
