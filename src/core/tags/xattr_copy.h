#pragma once
// Extended attributes (and the access control lists kept among them) of a file, carried
// over to the copy that replaces it.

// Gives the file open as `to` every extended attribute of the file open as `from`, ACLs
// included. 0 or the errno of the first attribute that could not be read or set.
int CopyExtendedAttributes(int from, int to);
