# Which room's headers each room may include: its own, and those of the rooms below it. The build
# of a room's library checks every one of its sources first (cmake/CheckRooms.cmake), so that an
# include the wrong way fails the build, not a review.
set(LEE_ROOM_routing_DIR routing)
set(LEE_ROOM_routing_USES routing)
set(LEE_ROOM_maze_DIR maze)
set(LEE_ROOM_maze_USES maze)
set(LEE_ROOM_surface_DIR surface)
set(LEE_ROOM_surface_USES surface routing)
set(LEE_ROOM_render_DIR render)
set(LEE_ROOM_render_USES render maze)
set(LEE_ROOM_services_DIR ui/services)
set(LEE_ROOM_services_USES ui/services render maze version)
set(LEE_ROOM_mainwindow_DIR ui/mainwindow)
set(LEE_ROOM_mainwindow_USES ui/mainwindow ui/services render maze routing surface version)
set(LEE_ROOM_lab_DIR ui/lab)
set(LEE_ROOM_lab_USES ui/lab ui/services render maze routing version)
set(LEE_ROOM_app_DIR ui/app)
set(LEE_ROOM_app_USES ui/app ui/mainwindow ui/lab ui/services render maze routing surface version)
set(LEE_ROOM_lee_route_DIR lee-route)
set(LEE_ROOM_lee_route_USES lee-route maze render version)

foreach(Room routing maze surface render services mainwindow lab app lee_route)
  string(REPLACE ";" "," LEE_ROOM_${Room}_USES_COMMAS "${LEE_ROOM_${Room}_USES}")
endforeach()

# Makes Target's build wait for a check of the includes of every source file in its room's folder.
function(lee_check_rooms Target)
  set(Dir ${LEE_ROOM_${Target}_DIR})
  if(NOT Dir)
    message(FATAL_ERROR "lee_check_rooms: no room is named ${Target} in cmake/Rooms.cmake")
  endif()
  file(GLOB_RECURSE Files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${Dir}/*.cpp ${PROJECT_SOURCE_DIR}/${Dir}/*.h)
  set(Stamp ${CMAKE_CURRENT_BINARY_DIR}/${Target}_rooms.stamp)
  add_custom_command(OUTPUT ${Stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${Target} -DROOT=${PROJECT_SOURCE_DIR} -DDIR=${Dir}
            -DUSES=${LEE_ROOM_${Target}_USES_COMMAS} -P ${PROJECT_SOURCE_DIR}/cmake/CheckRooms.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${Stamp}
    DEPENDS ${Files} ${PROJECT_SOURCE_DIR}/cmake/CheckRooms.cmake ${PROJECT_SOURCE_DIR}/cmake/Rooms.cmake
    COMMENT "Checking the includes of ${Dir}/"
    VERBATIM)
  add_custom_target(${Target}_rooms DEPENDS ${Stamp})
  add_dependencies(${Target} ${Target}_rooms)
endfunction()
