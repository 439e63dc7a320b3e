# Keys and deployment values. Change one with: cmake --preset release -DNAME=value
# Each reaches the code through the generated BuildSettings.h.

# The scrambling of resources, shared by the game's reader, hollimo-scramble and the baker.
# The reader refuses to compile with values outside these limits.
set(HOLLIMO_SCRAMBLE_KEY "HollimoTalentShowResourcePack001" CACHE STRING "32 characters")
set(HOLLIMO_SCRAMBLE_SEED 7 CACHE STRING "Small and positive")
set(HOLLIMO_SCRAMBLE_TABLE_MODULUS 251 CACHE STRING "From 1 to 255")
set(HOLLIMO_SCRAMBLE_INDEX_MODULUS 97 CACHE STRING "Positive; at most 257 together with the offset")
set(HOLLIMO_SCRAMBLE_INDEX_OFFSET 128 CACHE STRING "Positive")
set(HOLLIMO_SCRAMBLE_PAD_MODULUS 241 CACHE STRING "From 1 to 255")
string(JOIN , scramble_constants ${HOLLIMO_SCRAMBLE_SEED} ${HOLLIMO_SCRAMBLE_TABLE_MODULUS}
    ${HOLLIMO_SCRAMBLE_INDEX_MODULUS} ${HOLLIMO_SCRAMBLE_INDEX_OFFSET} ${HOLLIMO_SCRAMBLE_PAD_MODULUS})
string(REPLACE ";" "\\;" scramble_key "${HOLLIMO_SCRAMBLE_KEY}")
set(HOLLIMO_BAKE_OPTIONS "--scramble-key=${scramble_key}" --scramble-constants=${scramble_constants})

set(HOLLIMO_PROMOTION_URL "https://example.com/more" CACHE STRING "The web page of the maker's other product")

# Identifiers, links and addresses.
set(HOLLIMO_APP_ID "com.example.hollimo" CACHE STRING "The app's identifier for the more-games service")
set(HOLLIMO_STORE_URL "https://example.com/store/hollimo" CACHE STRING "The app's page in the store app")
set(HOLLIMO_STORE_URL_CHINESE "https://example.com/zh/store/hollimo" CACHE STRING "The same for the Chinese edition")
set(HOLLIMO_STORE_WEB_URL "https://example.com/apps/hollimo" CACHE STRING "The app's page on the web store")
set(HOLLIMO_STORE_WEB_URL_CHINESE "https://example.com/zh/apps/hollimo" CACHE STRING "The same for the Chinese edition")
set(HOLLIMO_STORE_SEARCH_URL "https://example.com/store/search" CACHE STRING "The store's list of the maker's apps")
set(HOLLIMO_SOCIAL_APP_ID "example-social" CACHE STRING "The app's identifier on the social network")
set(HOLLIMO_PARENTS_URL "https://example.com/parents" CACHE STRING "The web page for parents")
set(HOLLIMO_BANNER_AD_ID "example-banner" CACHE STRING "The banner's ad unit")
set(HOLLIMO_INTERSTITIAL_AD_ID "example-interstitial" CACHE STRING "The interstitials' ad unit")
set(HOLLIMO_FEEDBACK_ADDRESS "feedback@example.com" CACHE STRING "Where feedback e-mails go")

# The debug switches.
option(HOLLIMO_DEBUG_APP "Developer mode: the test menu and traces" OFF)
option(HOLLIMO_DEBUG_ADD_STAR "The level bar fills fast" OFF)
option(HOLLIMO_DEBUG_DIRECT_GET_GIFT "Choosing a mini-game wins it at once" OFF)
option(HOLLIMO_DEBUG_NO_ADS "Switch ads off" OFF)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h)
