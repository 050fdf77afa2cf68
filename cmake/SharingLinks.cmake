# The addresses of the app's own accounts that sharing and rating open. Each is empty by default:
# a build without one shows "not available" on its button instead of opening a page that does not
# exist. They are checked here, so that only addresses the app may open (https, and the social
# app's own scheme for the social page) reach the code, and none can break out of the string it
# is written into.
set(SCOREBOARD_RATING_URL "" CACHE STRING "The app's store page (https://...), opened by Rate and carried by shares and tweets")
set(SCOREBOARD_IOS_URL "" CACHE STRING "The app's iOS store page (https://...), carried by tweets")
set(SCOREBOARD_SOCIAL_PAGE_URL "" CACHE STRING "The app's page at the social network (https://... or fb://page/<id>)")
set(SCOREBOARD_SOCIAL_APP_ID "" CACHE STRING "The app's id at the social network (digits), for the feed dialog")

# Letters, digits and the URL punctuation that needs no escaping in a C++ string; no quotes,
# backslashes, spaces or control characters.
set(url_tail "[A-Za-z0-9._~:/?#@!$&()*+,;=%-]+")
function(scoreboard_check_link variable pattern what)
  if(NOT "${${variable}}" STREQUAL "" AND NOT "${${variable}}" MATCHES "^${pattern}$")
    message(FATAL_ERROR "${variable} must be empty or ${what}; it is \"${${variable}}\"")
  endif()
endfunction()
scoreboard_check_link(SCOREBOARD_RATING_URL "https://${url_tail}" "an https:// address")
scoreboard_check_link(SCOREBOARD_IOS_URL "https://${url_tail}" "an https:// address")
scoreboard_check_link(SCOREBOARD_SOCIAL_PAGE_URL "(https|fb)://${url_tail}" "an https:// or fb:// address")
scoreboard_check_link(SCOREBOARD_SOCIAL_APP_ID "[0-9]+" "a number")

configure_file("${PROJECT_SOURCE_DIR}/src/settings/SharingBuild.h.in" "${SCOREBOARD_GENERATED_DIR}/settings/SharingBuild.h" @ONLY)
target_include_directories(app_logic PUBLIC "${SCOREBOARD_GENERATED_DIR}")
