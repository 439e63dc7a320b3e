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

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h)
