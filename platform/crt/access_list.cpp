// Giving one file the access of another (see access_list.h).
#include "platform/crt/access_list.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>

namespace crt {
namespace {

constexpr mode_t PermissionBits = 0777;
constexpr mode_t OwnerBits = 0700;

// A file system without access lists answers that it does not support them.
bool keepsNoAccessLists(int error) { return error == ENOTSUP || error == ENOSYS; }

}  // namespace

// The temporary file was made owner-only, so until the list is given no one
// else may use it; with the owner's bits alone, a mask of nothing bounds any
// entry that the folder's default list put on it.
bool giveAccessOf(int descriptor, const char* path, mode_t oldMode) {
    acl_t list = acl_get_file(path, ACL_TYPE_ACCESS);
    if (list == nullptr) {
        mode_t given = keepsNoAccessLists(errno) ? oldMode & PermissionBits : oldMode & OwnerBits;
        return fchmod(descriptor, given) == 0;
    }
    bool listGiven = acl_set_fd(descriptor, list) == 0;
    acl_free(list);
    return listGiven || fchmod(descriptor, oldMode & OwnerBits) == 0;
}

}  // namespace crt
