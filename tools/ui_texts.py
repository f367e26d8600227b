#!/usr/bin/env python3
"""Writes the interface texts of the game in its three interface languages.

The game looks up every interface text by its English wording; a key that a
file lacks shows "NoValue" on screen. All texts live in the one table below
(English key, Farsi, Finglish), plus the keys the screens compose from
numbers, which are generated. Farsi is stored in reading order and shaped by
the game when it is looked up.

Writes:
    assets/XMLSerialization/gamedefault/English.json
    assets/XMLSerialization/gamedefault/Farsi.json
    assets/XMLSerialization/gamedefault/Finglish.json
    src/localisation/UiKeyTable.h   the keys, so that a key the table lacks fails the build
    web/texts.js                    the web page's own texts (PAGE_TEXTS), shown before or
                                    instead of the game

Usage:
    ui_texts.py          validate and write the five files
    ui_texts.py --check  validate only; fails when the five files are out of date
Exits with status 1 and one message per problem.
"""

import json
import sys
from pathlib import Path

import persian_rules

ROOT = Path(__file__).resolve().parent.parent
OUT_DIR = ROOT / "assets" / "XMLSerialization" / "gamedefault"
TOPICS_DIR = ROOT / "tools" / "content" / "topics"
KEY_TABLE = ROOT / "src" / "localisation" / "UiKeyTable.h"
PAGE_TEXTS_FILE = ROOT / "web" / "texts.js"
LANGUAGES = ("English", "Farsi", "Finglish")
PLACEHOLDER = "{}"

# (English key, Farsi, Finglish). Farsi speaks to the players politely but warmly, the way a
# party game does; Finglish is written the way it is typed in chat.
TEXTS = [
    # Main menu and settings
    ("Charades", "پانتومیم", "Pantomim"),
    ("One vs One", "تک به تک", "Tak be tak"),
    ("Team vs Team", "تیم به تیم", "Tim be tim"),
    ("Settings", "تنظیمات", "Tanzimat"),
    ("Language", "زبان", "Zaban"),
    ("Sound", "صدا", "Seda"),
    ("On", "روشن", "Roshan"),
    ("Off", "خاموش", "Khamoosh"),
    ("English", "انگلیسی", "Englisi"),
    ("Farsi", "فارسی", "Farsi"),
    ("Finglish", "فینگلیش", "Finglish"),
    ("Exit Game", "خروج از بازی", "Khorooj az bazi"),
    ("Continue", "ادامه بازی", "Edameye bazi"),
    ("Game Options", "گزینه‌های بازی", "Gozine haye bazi"),
    ("Review After Each Turn", "مرور بعد از هر نوبت", "Moroor ba'd az har nobat"),
    ("After each turn, see its words and tap one to fix its mark.",
     "بعد از هر نوبت، کلمه‌هایش را ببینید و با زدن روی هر کدام، علامتش را درست کنید.",
     "Ba'd az har nobat, kalame hasho bebinid va ba zadan rooye har kodoom, alamatesh ro dorost konid."),
    ("No Repeated Words", "بدون کلمه تکراری", "Bedoone kalameye tekrari"),
    ("Words shown in earlier games come last.",
     "کلمه‌هایی که در بازی‌های قبلی آمده‌اند، آخر از همه می‌آیند.",
     "Kalame hayi ke too bazi haye ghabli oomadan, akhar az hame miand."),
    ("Forget Shown Words", "فراموش کردن کلمه‌های دیده‌شده", "Faramoosh kardane kalame haye dide shode"),
    ("Tilt to Answer", "جواب با کج کردن گوشی", "Javab ba kaj kardane gooshi"),
    ("Hold the phone to your forehead: tilt it down for correct, up for wrong.",
     "گوشی را روی پیشانی بگیرید: برای درست به پایین و برای غلط به بالا کجش کنید.",
     "Gooshi ro rooye pishooni begirid: baraye dorost be paein va baraye ghalat be bala kajesh konid."),
    ("Are you sure you want to exit the game?",
     "مطمئنید که می‌خواهید از بازی خارج شوید؟",
     "Motmaenid mikhayd az bazi kharej shid?"),
    # Game setup
    ("Two Players", "دو بازیکن", "Do bazikon"),
    ("Teams", "تیم‌ها", "Tim ha"),
    ("Number of Teams", "تعداد تیم‌ها", "Te'dade tim ha"),
    ("Two Teams", "دو تیم", "Do tim"),
    ("Three Teams", "سه تیم", "Se tim"),
    ("Turn Length (minutes)", "زمان هر نوبت (دقیقه)", "Zamane har nobat (daghighe)"),
    ("Minutes", "دقیقه", "Daghighe"),
    ("Minutes per Turn", "دقیقه در هر نوبت", "Daghighe dar har nobat"),
    ("Words per Turn", "کلمه در هر نوبت", "Kalame dar har nobat"),
    ("Rounds", "تعداد دور", "Te'dade dor"),
    ("Next", "بعدی", "Ba'di"),
    ("Back", "برگشت", "Bargasht"),
    # Language and topic choice
    ("Language Selection", "انتخاب زبان", "Entekhabe zaban"),
    ("Choose Language", "انتخاب زبان", "Entekhabe zaban"),
    ("Topics", "موضوع‌ها", "Mozoo ha"),
    ("Create Your Own Topic", "موضوع خودتان را بسازید", "Mozooye khodetoon ro besazid"),
    ("Play", "بازی", "Bazi"),
    ("Not Enough Words", "کلمه کافی نیست", "Kalame kafi nist"),
    ("Choose Words", "انتخاب کلمه‌ها", "Entekhabe kalame ha"),
    ("Select All", "انتخاب همه", "Entekhabe hame"),
    ("Your Topics Could Not Be Read", "موضوع‌های شما خوانده نشد", "Mozoo haye shoma khoonde nashod"),
    ("Your topics file was damaged. Everything that could be read is here, and a copy of the file "
     "was kept.",
     "فایل موضوع‌های شما آسیب دیده بود. هرچه خوانده شد اینجاست و یک نسخه از فایل نگه داشته شد.",
     "File mozoo haye shoma kharab shode bood. Harchi khoonde shod injast va ye noskhe az file "
     "negah dashte shod."),
    ("Ticked: {} of at least {}", "انتخاب‌شده: {} از حداقل {}", "Entekhab shode: {} az hadeaghal {}"),
    ("Tick at least {} words to go on", "برای ادامه، حداقل {} کلمه را انتخاب کنید",
     "Baraye edame, hadeaghal {} kalame entekhab konid"),
    # Topic editor
    ("New Topic", "موضوع جدید", "Mozooye jadid"),
    ("Topic Name", "اسم موضوع", "Esme mozoo"),
    ("Type a topic name", "اسم موضوع را بنویسید", "Esme mozoo ro benevisid"),
    ("Type a word", "یک کلمه بنویسید", "Ye kalame benevisid"),
    ("Add", "افزودن", "Ezafe"),
    ("Edit", "ویرایش", "Virayesh"),
    ("Delete", "حذف", "Hazf"),
    # Closes both the new-topic dialog (it makes the topic) and the review after a turn.
    ("Done", "ثبت", "Sabt"),
    ("Empty Field", "قسمت خالی", "Ghesmate khali"),
    ("One/More of the fields is empty", "یک یا چند قسمت خالی است", "Yek ya chand ghesmat khalie"),
    ("Field can not be empty!", "این قسمت نباید خالی باشد!", "In ghesmat nabayad khali bashe!"),
    ("Topic Name Exists", "اسم موضوع تکراری است", "Esme mozoo tekrarie"),
    ("Please choose different name!", "لطفاً اسم دیگری انتخاب کنید!",
     "Lotfan ye esme dige entekhab konid!"),
    # Sharing topics and backups
    ("Share", "اشتراک‌گذاری",
     "Eshterak gozari"),
    ("Copy Link", "کپی لینک",
     "Copy link"),
    ("{} words", "{} کلمه",
     "{} kalame"),
    ("Too many words for a QR code: send the link instead.", "کلمه‌ها برای کد کیوآر زیادند؛ لینک را بفرستید.",
     "Kalame ha baraye code QR ziadan; link ro befrestid."),
    ("Link Copied", "لینک کپی شد",
     "Link copy shod"),
    ("Send it to a friend: opening it adds the topic to their game.", "آن را برای دوستتان بفرستید: با باز کردنش، موضوع به بازی او اضافه می‌شود.",
     "Befrestidesh baraye doostetoon: ba baz kardanesh, mozoo be bazish ezafe mishe."),
    ("Link Not Copied", "لینک کپی نشد",
     "Link copy nashod"),
    ("This device has no clipboard the game can use.", "این دستگاه جایی برای کپی ندارد که بازی بتواند از آن استفاده کند.",
     "In dastgah jayi baraye copy nadare ke bazi betoone azash estefade kone."),
    ("Add Topic", "افزودن موضوع",
     "Ezafe kardane mozoo"),
    ("Add the topic {} with {} words?", "موضوع {} با {} کلمه اضافه شود؟",
     "Mozooye {} ba {} kalame ezafe beshe?"),
    ("Cancel", "انصراف",
     "Enseraf"),
    ("You already have a topic named {}. Add the new words to it, or keep both?", "موضوعی به اسم {} دارید. کلمه‌های تازه به آن اضافه شود، یا هر دو بمانند؟",
     "Ye mozoo be esme {} darid. Kalame haye jadid behesh ezafe beshe, ya har do bemoonan?"),
    ("{} of these topics exist already. Add the new words to them, or keep both?", "{} تا از این موضوع‌ها از قبل هست. کلمه‌های تازه به آن‌ها اضافه شود، یا هر دو بمانند؟",
     "{} ta az in mozoo ha az ghabl hast. Kalame haye jadid behesh ezafe beshe, ya har do bemoonan?"),
    ("Add Words", "افزودن کلمه‌ها",
     "Ezafe kardane kalame ha"),
    ("Keep Both", "هر دو بمانند",
     "Har do bemoonan"),
    ("Link Cannot Be Read", "لینک خوانده نشد",
     "Link khoonde nashod"),
    ("This link is damaged or not a topic of this game. Nothing was changed.", "این لینک خراب است یا موضوعی از این بازی نیست. چیزی تغییر نکرد.",
     "In link kharabe ya mozooyi az in bazi nist. Chizi taghir nakard."),
    ("Topic Added", "موضوع اضافه شد",
     "Mozoo ezafe shod"),
    ("{} words were added to {}.", "{} کلمه به {} اضافه شد.",
     "{} kalame be {} ezafe shod."),
    ("File Cannot Be Read", "فایل خوانده نشد",
     "File khoonde nashod"),
    ("This file is damaged or not a backup of this game. Nothing was changed.", "این فایل خراب است یا پشتیبانی از این بازی نیست. چیزی تغییر نکرد.",
     "In file kharabe ya poshtibani az in bazi nist. Chizi taghir nakard."),
    ("Topics Imported", "موضوع‌ها اضافه شد",
     "Mozoo ha ezafe shod"),
    ("{} words in {} topics were added.", "{} کلمه در {} موضوع اضافه شد.",
     "{} kalame too {} mozoo ezafe shod."),
    ("Topics Saved", "موضوع‌ها ذخیره شد",
     "Mozoo ha zakhire shod"),
    ("Your topics were saved as {}.", "موضوع‌های شما با اسم {} ذخیره شد.",
     "Mozoo haye shoma ba esme {} zakhire shod."),
    ("Export All My Topics", "ذخیره همه موضوع‌هایم",
     "Zakhireye hame mozoo haye man"),
    ("Import", "وارد کردن",
     "Vared kardan"),
    ("Vibrate", "لرزش",
     "Larzesh"),
    ("A short buzz for each answer, and a long one at time's up.", "برای هر جواب یک لرزش کوتاه، و در پایان وقت یک لرزش بلند.",
     "Baraye har javab ye larzeshe kootah, va too payane vaght ye larzeshe boland."),
    ("Word Already Exists", "این کلمه تکراری است", "In kalame tekrarie"),
    ("Please choose a different word name!", "لطفاً کلمه دیگری بنویسید!",
     "Lotfan ye kalame dige benevisid!"),
    ("Name Too Long", "اسم خیلی طولانی است", "Esm kheili toolanie"),
    ("Please use at most 40 characters.", "لطفاً حداکثر ۴۰ حرف بنویسید.",
     "Lotfan hadeaksar 40 harf benevisid."),
    ("Could Not Save", "ذخیره نشد", "Zakhire nashod"),
    ("Your change could not be saved. Please check your device's free space and try again.",
     "تغییرات شما ذخیره نشد. لطفاً فضای خالی دستگاه را بررسی کنید و دوباره امتحان کنید.",
     "Taghirat zakhire nashod. Lotfan fazaye khaliye gooshi ro check konid va dobare emtehan konid."),
    ("Your change could not be saved: the game's data folder can not be written to.",
     "تغییرات شما ذخیره نشد: پوشه داده‌های بازی قابل نوشتن نیست.",
     "Taghirat zakhire nashod: too poosheye dade haye bazi nemishe nevesht."),
    ("Settings Not Saved", "تنظیمات ذخیره نشد", "Tanzimat zakhire nashod"),
    ("Your settings could not be saved. They stay as chosen until the game is closed.",
     "تنظیمات شما ذخیره نشد. تا بسته شدن بازی همین‌طور می‌مانند.",
     "Tanzimate shoma zakhire nashod. Ta baste shodane bazi hamin tor mimoonan."),
    ("Your change could not be saved. Please try again.",
     "تغییرات شما ذخیره نشد. لطفاً دوباره امتحان کنید.",
     "Taghirat zakhire nashod. Lotfan dobare emtehan konid."),
    ("No words yet. Type one below and tap Add.",
     "هنوز کلمه‌ای نیست. یکی را پایین بنویسید و «افزودن» را بزنید.",
     "Hanooz kalamei nist. Yeki ro paein benevisid va Ezafe ro bezanid."),
    ("The words you add to this topic show here. Type one below and tap Add.",
     "کلمه‌هایی که به این موضوع اضافه کنید اینجا می‌آیند. یکی را پایین بنویسید و «افزودن» را بزنید.",
     "Kalame hayi ke be in mozoo ezafe konid inja miand. Yeki ro paein benevisid va Ezafe ro bezanid."),
    # Rounds, turns and play
    # Shown with a number: in Farsi the number is put straight beside the shaped text, so the
    # Farsi word carries a trailing space, which display order puts between the two.
    ("Round", "دور ", "Dor"),
    ("Player", "بازیکن ", "Bazikon"),
    ("Team", "تیم ", "Tim"),
    # The Farsi turn title is built from the shaped (display-order) text with its last three
    # characters cut off and the number put in front. In display order the end of the line is
    # the start of the sentence, so the placeholder leads the Farsi text: "{} " is what is cut.
    ("Player {} turn", "{} نوبت بازیکن", "Nobate bazikon {}"),
    ("Team {} turn", "{} نوبت تیم", "Nobate tim {}"),
    ("Start", "شروع", "Shoroo"),
    ("Tap to continue", "برای ادامه، صفحه را لمس کنید", "Baraye edame, safhe ro lams konid"),
    ("Tap the eye to see the word", "برای دیدن کلمه، چشم را لمس کنید",
     "Baraye didane kalame, cheshm ro lams konid"),
    ("Correct", "درست", "Dorost"),
    ("Wrong", "غلط", "Ghalat"),
    ("Time", "زمان", "Zaman"),
    ("Loading", "در حال بارگذاری", "Dar hale bargozari"),
    ("Quit Game", "ترک بازی", "Tarke bazi"),
    ("Are you sure you want to quit? Your game will not be saved.",
     "مطمئنید که می‌خواهید این بازی را رها کنید؟ این بازی ذخیره نمی‌شود.",
     "Motmaenid mikhayd in bazi ro vel konid? Bazi zakhire nemishe."),
    ("Tap a word to change its mark", "برای تغییر علامت، روی کلمه بزنید",
     "Baraye taghire alamat, rooye kalame bezanid"),
    ("Time's up!", "وقت تمام شد!", "Vaght tamoom shod!"),
    # Results
    ("Results", "نتایج", "Natayej"),
    ("Winner", "برنده", "Barande"),
    ("Tie on points: least time wins", "امتیازها برابر است: زمان کمتر برنده است",
     "Emtiaza mosavie: zamane kamtar barande ast"),
    ("Score", "امتیاز", "Emtiaz"),
    ("Total", "مجموع", "Majmoo"),
    ("Replay", "بازی دوباره", "Bazi dobare"),
    ("Main Menu", "منوی اصلی", "Menuye asli"),
    # Dialog buttons
    ("Yes", "بله", "Bale"),
    ("No", "خیر", "Kheyr"),
    ("OK", "تأیید", "Taeid"),
    # Instructions of the shipped topics, shown before each turn; the keys are the topics'
    # descriptions exactly as the topic sources hold them.
    ("Try to act out the sayings without speaking!",
     "سعی کنید ضرب‌المثل‌ها را بدون حرف زدن نشان دهید!",
     "Sai konid zarbolmasal ha ro bedoone harf zadan neshoon bedid!"),
    ("Do your best impression without using any of the words showing on the screen.To make it "
     "more fun, try humming!",
     "بدون گفتن کلمه‌های روی صفحه، ادای این شخصیت را به بهترین شکل دربیاورید. "
     "برای بامزه‌تر شدن، زیر لب زمزمه کنید!",
     "Bedoone goftane kalame haye rooye safhe, adaye in shakhsiat ro be behtarin shekl darbiarid. "
     "Baraye bamaze tar shodan, zire lab zemzeme konid!"),
    ("Try to act out the words without speaking!",
     "سعی کنید کلمه‌ها را بدون حرف زدن نشان دهید!",
     "Sai konid kalame ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out these common places without speaking!",
     "این مکان‌های آشنا را بدون حرف زدن نشان دهید!",
     "In makan haye ashna ro bedoone harf zadan neshoon bedid!"),
    ("Act out the new generations sayings without speaking!",
     "اصطلاحات نسل جدید را بدون حرف زدن نشان دهید!",
     "Estelahate nasle jadid ro bedoone harf zadan neshoon bedid!"),
    ("Act out these sports without speaking!",
     "این ورزش‌ها را بدون حرف زدن نشان دهید!",
     "In varzesh ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out some of these common tech words without speaking!",
     "این کلمه‌های رایج تکنولوژی را بدون حرف زدن نشان دهید!",
     "In kalame haye rayeje teknolozhi ro bedoone harf zadan neshoon bedid!"),
    ("Without speaking, describe what\u2019s taking place!",
     "بدون حرف زدن نشان دهید چه اتفاقی دارد می‌افتد!",
     "Bedoone harf zadan neshoon bedid che ettefaghi dare miofte!"),
    ("Act out some common professions without speaking!",
     "این شغل‌های آشنا را بدون حرف زدن نشان دهید!",
     "In shoghl haye ashna ro bedoone harf zadan neshoon bedid!"),
    ("Get ready to test your silent acting abilities with the next set of words!",
     "آماده شوید تا مهارت بازیگری بی‌کلام خود را با این کلمه‌ها محک بزنید!",
     "Amade shid ta maharate bazigariye bi kalametoon ro ba in kalame ha mahak bezanid!"),
    ("Act out the words you see on the screen!",
     "کلمه‌هایی را که روی صفحه می‌بینید نشان دهید!",
     "Kalame hayi ro ke rooye safhe mibinid neshoon bedid!"),
    ("Act out these celebrations and traditions without speaking!",
     "این جشن‌ها و رسم‌ها را بدون حرف زدن نشان دهید!",
     "In jashn ha va rasm ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out these heroes and tales without speaking!",
     "این قهرمان‌ها و قصه‌ها را بدون حرف زدن نشان دهید!",
     "In ghahreman ha va ghesse ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out these shows and cartoon characters without speaking!",
     "این برنامه‌ها و شخصیت‌های کارتونی را بدون حرف زدن نشان دهید!",
     "In barname ha va shakhsiat haye kartooni ro bedoone harf zadan neshoon bedid!"),
    ("Act out these instruments and musical moments without speaking!",
     "این سازها و لحظه‌های موسیقی را بدون حرف زدن نشان دهید!",
     "In saz ha va lahze haye moosighi ro bedoone harf zadan neshoon bedid!"),
    ("Act out these things you find and do at home without speaking!",
     "این چیزها و کارهای خانه را بدون حرف زدن نشان دهید!",
     "In chiz ha va kar haye khoone ro bedoone harf zadan neshoon bedid!"),
    ("Show these feelings with your face and body, without speaking!",
     "این احساس‌ها را با صورت و بدنتان، بدون حرف زدن نشان دهید!",
     "In ehsas ha ro ba soorat va badanetoon, bedoone harf zadan neshoon bedid!"),
    ("Act out these games and toys without speaking!",
     "این بازی‌ها و اسباب‌بازی‌ها را بدون حرف زدن نشان دهید!",
     "In bazi ha va asbab bazi ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out these ways to travel and moments of a trip without speaking!",
     "این وسیله‌ها و لحظه‌های سفر را بدون حرف زدن نشان دهید!",
     "In vasile ha va lahze haye safar ro bedoone harf zadan neshoon bedid!"),
    ("Easy words for little actors: act them out without speaking!",
     "کلمه‌های آسان برای بازیگرهای کوچولو: بدون حرف زدن نشانشان دهید!",
     "Kalame haye asoon baraye bazigar haye koochoolo: bedoone harf zadan neshooneshoon bedid!"),
    ("Act out these sights of nature and kinds of weather without speaking!",
     "این منظره‌های طبیعت و حالت‌های آب‌وهوا را بدون حرف زدن نشان دهید!",
     "In manzare haye tabiat va halat haye ab o hava ro bedoone harf zadan neshoon bedid!"),
    ("Act out these cities and sights of Iran without speaking!",
     "این شهرها و جاهای دیدنی ایران را بدون حرف زدن نشان دهید!",
     "In shahr ha va jahaye didaniye iran ro bedoone harf zadan neshoon bedid!"),
    ("Act out these Iranian series, films and characters without speaking!",
     "این سریال‌ها، فیلم‌ها و شخصیت‌های ایرانی را بدون حرف زدن نشان دهید!",
     "In serial ha, film ha va shakhsiat haye irani ro bedoone harf zadan neshoon bedid!"),
    ("Act out these Iranian heroes and stars without speaking!",
     "این قهرمان‌ها و چهره‌های ایرانی را بدون حرف زدن نشان دهید!",
     "In ghahreman ha va chehre haye irani ro bedoone harf zadan neshoon bedid!"),
    ("Act out these poets, famous lines and classic tales without speaking!",
     "این شاعرها، شعرهای معروف و داستان‌های کهن را بدون حرف زدن نشان دهید!",
     "In shaer ha, she'r haye ma'roof va dastan haye kohan ro bedoone harf zadan neshoon bedid!"),
    ("Act out these school days and exam nights without speaking!",
     "این روزهای مدرسه و شب‌های امتحان را بدون حرف زدن نشان دهید!",
     "In rooz haye madrese va shab haye emtehan ro bedoone harf zadan neshoon bedid!"),
    ("Act out these relatives and family moments without speaking!",
     "این فامیل‌ها و لحظه‌های خانوادگی را بدون حرف زدن نشان دهید!",
     "In famil ha va lahze haye khanevadegi ro bedoone harf zadan neshoon bedid!"),
    ("Act out these clothes and accessories without speaking!",
     "این لباس‌ها و اکسسوری‌ها را بدون حرف زدن نشان دهید!",
     "In lebas ha va aksesori ha ro bedoone harf zadan neshoon bedid!"),
    ("Act out these football moments and fan rituals without speaking!",
     "این لحظه‌های فوتبال و کارهای هوادارها را بدون حرف زدن نشان دهید!",
     "In lahze haye footbal va kar haye havadar ha ro bedoone harf zadan neshoon bedid!"),
    # A player's own topic has no instruction of its own: this one names it.
    ("Act out the words of {} without speaking!",
     "کلمه‌های {} را بدون حرف زدن نشان دهید!",
     "Kalame haye {} ro bedoone harf zadan neshoon bedid!"),
    # The editor's refusal of a word too long to show on the play card (a topic's name has its
    # own title, "Name Too Long").
    ("Word Too Long", "کلمه خیلی طولانی است", "Kalame kheili toolanie"),
]

# The web page's own texts, around the game rather than in it: shown while the game cannot run
# (its storage refused) or must not (it is open in another tab, which alone may save).
PAGE_TEXTS = [
    ("This browser does not let the game keep anything (private browsing, or storage turned "
     "off). You can play, but your settings and your own topics will be lost when the page "
     "closes.",
     "این مرورگر اجازه نمی‌دهد بازی چیزی را نگه دارد (مرور خصوصی، یا حافظه خاموش است). "
     "می‌توانید بازی کنید، اما تنظیمات و موضوع‌های خودتان با بستن صفحه از بین می‌روند.",
     "In morurgar ejaze nemide bazi chizi ro negah dare (moroore khosoosi, ya hafeze khamooshe). "
     "Mitoonid bazi konid, amma tanzimat va mozoo haye khodetoon ba bastane safhe az bein miran."),
    ("Play without saving", "بازی بدون ذخیره", "Bazi bedoone zakhire"),
    ("The game is already open in another tab or window. Only one of them can keep your topics "
     "and settings.",
     "بازی در زبانه یا پنجره دیگری باز است. فقط یکی از آن‌ها می‌تواند موضوع‌ها و تنظیمات شما را "
     "نگه دارد.",
     "Bazi too zabane ya panjereye digari baze. Faghat yeki az oona mitoone mozoo ha va tanzimate "
     "shoma ro negah dare."),
    ("The game is now open in another tab or window, so this one has stopped saving.",
     "بازی حالا در زبانه یا پنجره دیگری باز است؛ برای همین این‌جا دیگر چیزی ذخیره نمی‌شود.",
     "Bazi hala too zabane ya panjereye digari baze; baraye hamin inja dige chizi zakhire nemishe."),
    ("Play Here Instead", "همین‌جا بازی کنید", "Hamin ja bazi konid"),
]


def farsi_digits(number):
    return "".join(chr(0x06F0 + int(d)) for d in str(number))


def heading_pairs():
    """(side, sides, current, next) for every topic screen heading a game can show.

    The heading names the side after the acting one as the chooser; a game of t sides
    wraps from side t to side 1. Two-player games always have two sides."""
    for side, counts in (("Player", (2,)), ("Team", (2, 3))):
        seen = set()
        for t in counts:
            for current in range(1, t + 1):
                nxt = current % t + 1
                if (current, nxt) not in seen:
                    seen.add((current, nxt))
                    yield side, current, nxt


SIDE_WORDS = {"Player": ("بازیکن", "bazikon"), "Team": ("تیم", "tim")}

# Words per turn come from a slider that stops at 20; a fresh installation starts at 2, so the
# messages cover every count from 1 whatever the slider's lower end.
MIN_WORDS_PER_TURN = 1
MAX_WORDS_PER_TURN = 20


def composed_texts():
    rows = []
    for side, current, nxt in heading_pairs():
        fa, fi = SIDE_WORDS[side]
        rows.append((
            f"{side} {nxt}: Choose a Topic for {side} {current}",
            f"{fa} {farsi_digits(nxt)}: برای {fa} {farsi_digits(current)} یک موضوع انتخاب کنید",
            f"{fi.capitalize()} {nxt}: Baraye {fi} {current} ye mozoo entekhab konid",
        ))
    for n in range(MIN_WORDS_PER_TURN, MAX_WORDS_PER_TURN + 1):
        rows.append((
            f"Please add at least {n} words in the selected topic to play game!",
            f"برای شروع بازی، حداقل {farsi_digits(n)} کلمه به موضوع انتخاب‌شده اضافه کنید!",
            f"Baraye shorooe bazi, hadeaghal {n} kalame be mozooye entekhab shode ezafe konid!",
        ))
        rows.append((
            f"Please add at least {n} words in the selected topics to play game!",
            f"برای شروع بازی، حداقل {farsi_digits(n)} کلمه به موضوع‌های انتخاب‌شده اضافه کنید!",
            f"Baraye shorooe bazi, hadeaghal {n} kalame be mozoo haye entekhab shode ezafe konid!",
        ))
    return rows


def all_texts():
    return TEXTS + composed_texts()


NUMBERED_LABELS = {"Round", "Player", "Team"}
ARABIC_LOOKALIKES = {"\u064a": "Arabic yeh (use \u06cc)", "\u0643": "Arabic kaf (use \u06a9)"}


def problems_of(rows):
    problems = []
    seen = set()
    for en, fa, fi in rows:
        if en in seen:
            problems.append(f"repeated key {en!r}")
        seen.add(en)
        for lang, text in (("Farsi", fa), ("Finglish", fi)):
            if not text.strip():
                problems.append(f"{en!r}: empty {lang} text")
            if text.count(PLACEHOLDER) != en.count(PLACEHOLDER):
                problems.append(f"{en!r}: {lang} text has {text.count(PLACEHOLDER)} placeholders, "
                                f"the key {en.count(PLACEHOLDER)}")
            spaced = text[:-1] if lang == "Farsi" and en in NUMBERED_LABELS else text
            if spaced != spaced.strip() or "  " in text:
                problems.append(f"{en!r}: stray spaces in the {lang} text")
        for ch in fa:
            if ch in ARABIC_LOOKALIKES:
                problems.append(f"{en!r}: Farsi text holds {ARABIC_LOOKALIKES[ch]}")
            elif "\u064c" <= ch <= "\u0652" or ch == "\u0670":
                problems.append(f"{en!r}: Farsi text holds the diacritic U+{ord(ch):04X}")
            elif "0" <= ch <= "9" or "\u0660" <= ch <= "\u0669":
                problems.append(f"{en!r}: Farsi text holds a non-Persian digit {ch!r}")
            elif "a" <= ch.lower() <= "z":
                problems.append(f"{en!r}: Farsi text holds the Latin letter {ch!r}")
        if not fi.isascii():
            problems.append(f"{en!r}: Finglish text is not plain Latin: {fi!r}")
        for problem in persian_rules.farsi_problems(fa) + persian_rules.tanvin_problems(fa):
            problems.append(f"{en!r}: Farsi text: {problem}")
        if persian_rules.ain_needs_mark(fa) and "'" not in fi:
            problems.append(f"{en!r}: the Finglish {fi!r} does not mark the \u0639 with an apostrophe")
    keys = {en for en, _, _ in rows}
    for description in topic_descriptions():
        if description not in keys:
            problems.append(f"topic instruction {description!r} has no texts")
    return problems


def topic_descriptions():
    """The @description line of every topic source, exactly as written."""
    found = []
    for path in sorted(TOPICS_DIR.glob("*.tsv")):
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.startswith("@description\t"):
                found.append(line.split("\t", 1)[1])
    return found


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def key_table_text(rows):
    lines = ["// Written by tools/ui_texts.py from its table of interface texts; do not edit.",
             "// UiKey checks every key written in the code against this list when it compiles.",
             "// clang-format off",
             "#pragma once",
             "#include <string_view>",
             "",
             "namespace game {",
             "",
             "inline constexpr std::string_view kUiKeyTable[] = {"]
    lines += [f"    {cpp_literal(en)}," for en, _, _ in rows]
    lines += ["};", "", "}  // namespace game", ""]
    return "\n".join(lines)


def page_texts_text(rows):
    table = {language: {row[0]: row[column] for row in rows}
             for column, language in enumerate(LANGUAGES)}
    return ("// Written by tools/ui_texts.py from its table of the page's texts; do not edit.\n"
            "// The texts the web page shows itself, by language and English wording.\n"
            "window.charadesTexts = " + json.dumps(table, ensure_ascii=False, indent=1) + ";\n")


def file_texts(rows):
    texts = {PAGE_TEXTS_FILE: page_texts_text(PAGE_TEXTS)}
    for column, language in enumerate(LANGUAGES):
        entries = [{"key": row[0], "value": row[column], "description": ""} for row in rows]
        texts[OUT_DIR / f"{language}.json"] = json.dumps({"languageValues": entries},
                                                        ensure_ascii=False, indent=1) + "\n"
    texts[KEY_TABLE] = key_table_text(rows)
    return texts


def write_files(rows):
    for path, text in file_texts(rows).items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def stale_files(rows):
    stale = []
    for path, text in file_texts(rows).items():
        try:
            if path.read_text(encoding="utf-8") == text:
                continue
        except OSError:
            pass
        stale.append(str(path.relative_to(ROOT)))
    return stale


def main(argv):
    rows = all_texts()
    problems = problems_of(rows + PAGE_TEXTS)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    if "--check" in argv:
        stale = stale_files(rows)
        for path in stale:
            print(f"{path} is out of date (run tools/ui_texts.py)", file=sys.stderr)
        return 1 if stale else 0
    write_files(rows)
    print(f"wrote {len(rows)} texts in {', '.join(LANGUAGES)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
