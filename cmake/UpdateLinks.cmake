# Build settings of the update check: the endpoint asked for "/version.php", and the download
# address of a newer version (prefix, version, suffix). The defaults point at the product's
# site and name a release page, which suits every Linux distribution.
set(KESTREL_UPDATE_URL "https://kestrel.bramblesoft.example" CACHE STRING
  "Base address of the update endpoint, without the trailing slash")
set(KESTREL_DOWNLOAD_PREFIX "https://kestrel.bramblesoft.example/releases/" CACHE STRING
  "Download address of a newer version, up to the version text")
set(KESTREL_DOWNLOAD_SUFFIX "" CACHE STRING "Download address of a newer version, after the version text")

set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/gui/app/update_links.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  KESTREL_UPDATE_URL="${KESTREL_UPDATE_URL}"
  KESTREL_DOWNLOAD_PREFIX="${KESTREL_DOWNLOAD_PREFIX}"
  KESTREL_DOWNLOAD_SUFFIX="${KESTREL_DOWNLOAD_SUFFIX}")
