# The stage maker's part of the assets: the definition tables and episode 1.

find_package(JPEG REQUIRED)
target_link_libraries(velmora-content PRIVATE JPEG::JPEG)
# Packs are made while the game runs, so the tool itself must know where the photographs are.
target_compile_definitions(velmora-content PRIVATE VELMORA_SHARE_DIR="${VELMORA_SHARE_DIR}"
    VELMORA_LANDMARK_SHEET="${CMAKE_CURRENT_SOURCE_DIR}/art/landmarks.svg")

# These jobs are the slow ones. They depend on the stage maker's sources rather than on the whole tool, so that work
# on sheets or sounds does not repeat them.
file(GLOB stage_maker CONFIGURE_DEPENDS tool/stages/* tool/Image.* tool/Svg.* art/landmarks.svg)

set(stage_tables ${assets_dir}/json/stage.json ${assets_dir}/json/landmark_stage.json)
add_custom_command(OUTPUT ${stage_tables}
    COMMAND velmora-content stage-tables ${CMAKE_CURRENT_SOURCE_DIR}/landmarks.json ${assets_dir}/json
    DEPENDS ${stage_maker} landmarks.json
    COMMENT "Making the stage tables"
    VERBATIM)

set(first_episode ${assets_dir}/.stamps/first-episode)
add_custom_command(OUTPUT ${first_episode}
    COMMAND velmora-content episode 1 ${assets_dir}/images/stageimg
    COMMAND ${CMAKE_COMMAND} -E touch ${first_episode}
    DEPENDS ${stage_maker}
    COMMENT "Making episode 1"
    VERBATIM)

list(APPEND asset_files ${stage_tables} ${first_episode})
