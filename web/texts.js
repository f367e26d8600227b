// Written by tools/ui_texts.py from its table of the page's texts; do not edit.
// The texts the web page shows itself, by language and English wording.
window.charadesTexts = {
 "English": {
  "This browser does not let the game keep anything (private browsing, or storage turned off). You can play, but your settings and your own topics will be lost when the page closes.": "This browser does not let the game keep anything (private browsing, or storage turned off). You can play, but your settings and your own topics will be lost when the page closes.",
  "Play without saving": "Play without saving",
  "The game is already open in another tab or window. Only one of them can keep your topics and settings.": "The game is already open in another tab or window. Only one of them can keep your topics and settings.",
  "The game is now open in another tab or window, so this one has stopped saving.": "The game is now open in another tab or window, so this one has stopped saving.",
  "Play Here Instead": "Play Here Instead"
 },
 "Farsi": {
  "This browser does not let the game keep anything (private browsing, or storage turned off). You can play, but your settings and your own topics will be lost when the page closes.": "این مرورگر اجازه نمی‌دهد بازی چیزی را نگه دارد (مرور خصوصی، یا حافظه خاموش است). می‌توانید بازی کنید، اما تنظیمات و موضوع‌های خودتان با بستن صفحه از بین می‌روند.",
  "Play without saving": "بازی بدون ذخیره",
  "The game is already open in another tab or window. Only one of them can keep your topics and settings.": "بازی در زبانه یا پنجره دیگری باز است. فقط یکی از آن‌ها می‌تواند موضوع‌ها و تنظیمات شما را نگه دارد.",
  "The game is now open in another tab or window, so this one has stopped saving.": "بازی حالا در زبانه یا پنجره دیگری باز است؛ برای همین این‌جا دیگر چیزی ذخیره نمی‌شود.",
  "Play Here Instead": "همین‌جا بازی کنید"
 },
 "Finglish": {
  "This browser does not let the game keep anything (private browsing, or storage turned off). You can play, but your settings and your own topics will be lost when the page closes.": "In morurgar ejaze nemide bazi chizi ro negah dare (moroore khosoosi, ya hafeze khamooshe). Mitoonid bazi konid, amma tanzimat va mozoo haye khodetoon ba bastane safhe az bein miran.",
  "Play without saving": "Bazi bedoone zakhire",
  "The game is already open in another tab or window. Only one of them can keep your topics and settings.": "Bazi too zabane ya panjereye digari baze. Faghat yeki az oona mitoone mozoo ha va tanzimate shoma ro negah dare.",
  "The game is now open in another tab or window, so this one has stopped saving.": "Bazi hala too zabane ya panjereye digari baze; baraye hamin inja dige chizi zakhire nemishe.",
  "Play Here Instead": "Hamin ja bazi konid"
 }
};
