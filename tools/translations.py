#!/usr/bin/env python3
"""Writes studio/translations/trelvin_studio_LANG.ts, Qt Linguist's files, from the table of
translations below: the studio's menus, its groups of settings and its export dialog, in
German, French, Spanish, Russian, Arabic and Japanese. Strings left out stay English.
Run from the project's root after changing the table; CMake makes the .qm files."""
import html
import pathlib

LANGUAGES = ["de", "fr", "es", "ru", "ar", "ja"]

# (context, source): one translation a language, in the order of LANGUAGES.
TABLE = {
    ("QGuiApplication", "QT_LAYOUT_DIRECTION"): ["LTR", "LTR", "LTR", "LTR", "RTL", "LTR"],
    ("studio::MainWindow", "&File"): ["&Datei", "&Fichier", "&Archivo", "&Файл", "&ملف", "ファイル(&F)"],
    ("studio::MainWindow", "&New"): ["&Neu", "&Nouveau", "&Nuevo", "&Создать", "&جديد", "新規(&N)"],
    ("studio::MainWindow", "&Open…"): ["Ö&ffnen…", "&Ouvrir…", "&Abrir…", "&Открыть…", "&فتح…", "開く(&O)…"],
    ("studio::MainWindow", "Open &Recent"): ["&Zuletzt geöffnet", "Ouvrir un fichier &récent", "Abrir &reciente",
                                             "&Недавние", "فتح &الأخيرة", "最近使ったファイル(&R)"],
    ("studio::MainWindow", "&Save"): ["&Speichern", "&Enregistrer", "&Guardar", "&Сохранить", "&حفظ", "保存(&S)"],
    ("studio::MainWindow", "Save &As…"): ["Speichern &unter…", "Enregistrer &sous…", "Guardar &como…",
                                          "Сохранить &как…", "حفظ &باسم…", "名前を付けて保存(&A)…"],
    ("studio::MainWindow", "Re&vert to Saved"): ["Auf Gespeichertes &zurücksetzen", "Re&venir à la version enregistrée",
                                                 "&Volver a lo guardado", "&Вернуть сохранённое", "ال&عودة إلى المحفوظ",
                                                 "保存した状態に戻す(&V)"],
    ("studio::MainWindow", "&Export…"): ["&Exportieren…", "&Exporter…", "&Exportar…", "&Экспорт…", "&تصدير…", "書き出し(&E)…"],
    ("studio::MainWindow", "&Close"): ["Schl&ießen", "&Fermer", "&Cerrar", "&Закрыть", "إ&غلاق", "閉じる(&C)"],
    ("studio::MainWindow", "&Quit"): ["&Beenden", "&Quitter", "&Salir", "В&ыход", "&خروج", "終了(&Q)"],
    ("studio::MainWindow", "&Edit"): ["&Bearbeiten", "É&dition", "&Editar", "&Правка", "&تحرير", "編集(&E)"],
    ("studio::MainWindow", "&Undo"): ["&Rückgängig", "&Annuler", "&Deshacer", "&Отменить", "&تراجع", "元に戻す(&U)"],
    ("studio::MainWindow", "&Redo"): ["&Wiederholen", "&Rétablir", "&Rehacer", "&Повторить", "إ&عادة", "やり直し(&R)"],
    ("studio::MainWindow", "Cu&t"): ["&Ausschneiden", "Cou&per", "Cor&tar", "&Вырезать", "&قص", "切り取り(&T)"],
    ("studio::MainWindow", "&Copy"): ["&Kopieren", "&Copier", "&Copiar", "&Копировать", "&نسخ", "コピー(&C)"],
    ("studio::MainWindow", "&Paste"): ["E&infügen", "Co&ller", "&Pegar", "В&ставить", "&لصق", "貼り付け(&P)"],
    ("studio::MainWindow", "Select &All"): ["&Alles auswählen", "&Tout sélectionner", "Seleccionar &todo",
                                            "Выделить &всё", "تحديد ال&كل", "すべて選択(&A)"],
    ("studio::MainWindow", "&Play"): ["&Wiedergabe", "&Lecture", "&Reproducir", "&Воспроизведение", "&تشغيل", "再生(&P)"],
    ("studio::MainWindow", "Play / &Pause"): ["Abspielen / &Pause", "Lecture / &Pause", "Reproducir / &Pausa",
                                              "Воспроизвести / &Пауза", "تشغيل / إي&قاف مؤقت", "再生 / 一時停止(&P)"],
    ("studio::MainWindow", "From the &Start"): ["Vom &Anfang", "Depuis le &début", "Desde el &principio",
                                                "С &начала", "من ال&بداية", "最初から(&S)"],
    ("studio::MainWindow", "To the &End"): ["Zum &Ende", "Jusqu'à la &fin", "Hasta el &final", "В &конец",
                                            "إلى الن&هاية", "最後へ(&E)"],
    ("studio::MainWindow", "&Next Frame"): ["&Nächstes Bild", "Image &suivante", "Fotograma &siguiente",
                                            "&Следующий кадр", "الإطار ال&تالي", "次のフレーム(&N)"],
    ("studio::MainWindow", "P&revious Frame"): ["&Vorheriges Bild", "Image &précédente", "Fotograma &anterior",
                                                "&Предыдущий кадр", "الإطار ال&سابق", "前のフレーム(&R)"],
    ("studio::MainWindow", "&View"): ["&Ansicht", "&Affichage", "&Ver", "&Вид", "&عرض", "表示(&V)"],
    ("studio::MainWindow", "&Safe Area Guides"): ["&Hilfslinien für sichere Bereiche", "&Repères des zones sûres",
                                                  "&Guías de zonas seguras", "&Направляющие безопасных зон",
                                                  "أدلة المناطق ال&آمنة", "セーフエリアのガイド(&S)"],
    ("studio::MainWindow", "&Full Screen Preview"): ["&Vorschau im Vollbild", "Aperçu en &plein écran",
                                                     "Vista previa a pantalla &completa", "Просмотр во весь &экран",
                                                     "معاينة بملء ال&شاشة", "全画面プレビュー(&F)"],
    ("studio::MainWindow", "&Help"): ["&Hilfe", "&Aide", "A&yuda", "&Справка", "م&ساعدة", "ヘルプ(&H)"],
    ("studio::MainWindow", "&About Trelvin Studio"): ["&Über Trelvin Studio", "À &propos de Trelvin Studio",
                                                      "&Acerca de Trelvin Studio", "&О программе Trelvin Studio",
                                                      "&حول Trelvin Studio", "Trelvin Studio について(&A)"],
    ("studio::MainWindow", "Untitled"): ["Unbenannt", "Sans titre", "Sin título", "Без названия", "بلا عنوان", "無題"],
    ("studio::MainWindow", "Settings"): ["Einstellungen", "Réglages", "Ajustes", "Настройки", "الإعدادات", "設定"],
    ("studio::MainWindow", "Preview"): ["Vorschau", "Aperçu", "Vista previa", "Просмотр", "معاينة", "プレビュー"],
    ("studio::MainWindow", "The crawl's text"): ["Der Text des Lauftexts", "Le texte du défilement", "El texto del desfile",
                                                 "Текст титров", "نص الشريط", "クロールの文章"],
    ("studio::SettingsPanel", "Text"): ["Text", "Texte", "Texto", "Текст", "النص", "テキスト"],
    ("studio::SettingsPanel", "Look"): ["Aussehen", "Apparence", "Aspecto", "Вид", "المظهر", "見た目"],
    ("studio::SettingsPanel", "Motion"): ["Bewegung", "Mouvement", "Movimiento", "Движение", "الحركة", "動き"],
    ("studio::SettingsPanel", "Background"): ["Hintergrund", "Arrière-plan", "Fondo", "Фон", "الخلفية", "背景"],
    ("studio::SettingsPanel", "Intro"): ["Einleitung", "Introduction", "Introducción", "Вступление", "المقدمة", "イントロ"],
    ("studio::SettingsPanel", "Title"): ["Titel", "Titre", "Título", "Заголовок", "العنوان", "タイトル"],
    ("studio::SettingsPanel", "Headings"): ["Überschriften", "Intertitres", "Encabezados", "Подзаголовки", "العناوين الفرعية", "見出し"],
    ("studio::SettingsPanel", "Sound"): ["Ton", "Son", "Sonido", "Звук", "الصوت", "サウンド"],
    ("studio::SettingsPanel", "As the text"): ["Wie der Text", "Comme le texte", "Como el texto", "Как у текста", "مثل النص", "テキストと同じ"],
    ("studio::ExportDialog", "Export"): ["Exportieren", "Exporter", "Exportar", "Экспорт", "تصدير", "書き出し"],
    ("studio::ExportDialog", "Format"): ["Format", "Format", "Formato", "Формат", "الصيغة", "形式"],
    ("studio::ExportDialog", "Made for"): ["Gemacht für", "Destiné à", "Hecho para", "Для", "مصمم لـ", "用途"],
    ("studio::ExportDialog", "Anywhere"): ["Überall", "Partout", "Cualquier sitio", "Куда угодно", "أي مكان", "どこでも"],
    ("studio::ExportDialog", "Size"): ["Größe", "Taille", "Tamaño", "Размер", "الحجم", "サイズ"],
    ("studio::ExportDialog", "Frame rate"): ["Bildrate", "Fréquence d'images", "Fotogramas por segundo", "Частота кадров",
                                             "معدل الإطارات", "フレームレート"],
    ("studio::ExportDialog", "Quality"): ["Qualität", "Qualité", "Calidad", "Качество", "الجودة", "画質"],
    ("studio::ExportDialog", "File size"): ["Dateigröße", "Taille du fichier", "Tamaño del archivo", "Размер файла",
                                            "حجم الملف", "ファイルサイズ"],
    ("studio::ExportDialog", "Captions"): ["Untertitel", "Sous-titres", "Subtítulos", "Субтитры", "الترجمة المصاحبة", "字幕"],
    ("studio::ExportDialog", "Threads"): ["Threads", "Fils d'exécution", "Hilos", "Потоки", "المسارات", "スレッド"],
    ("studio::ExportDialog", "Save as"): ["Speichern unter", "Enregistrer sous", "Guardar como", "Сохранить как",
                                          "حفظ باسم", "保存先"],
    ("studio::ExportDialog", "Browse…"): ["Durchsuchen…", "Parcourir…", "Examinar…", "Обзор…", "استعراض…", "参照…"],
    ("studio::ExportDialog", "Close"): ["Schließen", "Fermer", "Cerrar", "Закрыть", "إغلاق", "閉じる"],
    ("studio::ExportDialog", "Play"): ["Abspielen", "Lire", "Reproducir", "Воспроизвести", "تشغيل", "再生"],
    ("studio::ExportDialog", "Show in Folder"): ["Im Ordner zeigen", "Afficher dans le dossier", "Mostrar en la carpeta",
                                                 "Показать в папке", "إظهار في المجلد", "フォルダーに表示"],
}


def write(language, index, out):
    contexts = {}
    for (context, source), words in TABLE.items():
        contexts.setdefault(context, []).append((source, words[index]))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}">']
    for context in sorted(contexts):
        lines += ["<context>", f"    <name>{html.escape(context, quote=False)}</name>"]
        for source, translation in contexts[context]:
            lines += ["    <message>", f"        <source>{html.escape(source, quote=False)}</source>",
                      f"        <translation>{html.escape(translation, quote=False)}</translation>", "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


folder = pathlib.Path(__file__).resolve().parent.parent / "studio" / "translations"
folder.mkdir(exist_ok=True)
for i, language in enumerate(LANGUAGES):
    write(language, i, folder / f"trelvin_studio_{language}.ts")
