# Copies the fonts from the system's packages into the content, each package's licence beside them.
set(font_folder ${STRIVANE_CONTENT_DIR}/fonts)

foreach(font IN ITEMS play/Play-Bold play/Play-Regular noto/NotoSansArabic-Bold noto/NotoSansArabic-Regular
                      noto/NotoSans-Bold noto/NotoSans-Regular noto/NotoColorEmoji)
    cmake_path(GET font FILENAME name)
    configure_file(/usr/share/fonts/truetype/${font}.ttf ${font_folder}/${name}.ttf COPYONLY)
endforeach()

foreach(package IN ITEMS fonts-play fonts-noto-core fonts-noto-color-emoji)
    configure_file(/usr/share/doc/${package}/copyright ${font_folder}/licences/${package}.txt COPYONLY)
endforeach()
