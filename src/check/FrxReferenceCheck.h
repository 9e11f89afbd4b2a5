#pragma once

#include "check/ProjectCheck.h"

namespace quillbox::check {

// The findings of the FRX file beside a form (its name with the extension .frx) that the
// form's text refers to: the file missing, offsets past its end or where no record
// starts, records that run past its end. Nothing when the form names no offset in it.
// formEntry is the form as the project names it ("/" separated): the findings name the
// FRX file beside it.
void CheckFormFrx(const host::FileSystem& files, std::string_view formPath, std::string_view formEntry,
                  std::string_view formText, std::vector<Finding>& findings);

}  // namespace quillbox::check
