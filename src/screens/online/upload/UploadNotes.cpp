// The wording of the publishing notes and of the upload rules.
#include "screens/online/upload/UploadNotes.h"

namespace
{
// Switch to the highlight colour and back to white.
const std::string On = "\bt";
// Both are std::string rather than plain literals so that + joins text to them; two string
// literals cannot be added with +. The escape takes only the b, so each code is two characters, a
// backspace and a colour letter. They are built during start-up, so a global initialiser in
// another source file must not call the two functions below, because the order of construction
// between files is not fixed.
const std::string Off = "\bw";
}

// Joins fixed text and colour codes into a new string on each call and returns it by value, so the
// caller owns the result and may change it freely. The sentences describe how the save button, the
// publish box and the server behave, but nothing here reads that behaviour. When it changes, the
// wording has to be edited by hand.
std::string PublishingInfoText()
{
	// Neighbouring literals without a + are merged by the compiler before anything is added, and a
	// source line break adds nothing to the text. Each piece therefore carries its own space at
	// the join, or two words would run together. Each On needs its Off, or the highlight would run
	// on into the following text: On + "published" + Off gives 13 characters, nine letters between
	// two codes of two. The text after an Off starts with its own space or punctuation, outside
	// the highlight.
	return "Every save you upload is kept in your account, either " + On + "published" + Off + " or " + On +
	       "unpublished" + Off +
	       ". You choose which with the publish box below the name of the save. New saves are unpublished "
	       "unless you tick the box, and an unpublished save is hidden from everybody else, so nothing you "
	       "upload is shown to the world before you decide that it is ready.\n\n" +
	       On + "Published saves" + Off +
	       " appear in the listing of the newest saves, where many players will find, open, comment on and "
	       "vote on them. Their votes count toward the average score that your public profile shows, so "
	       "publish the saves you are proud of and keep experiments and unfinished work to yourself.\n\n" +
	       On + "Unpublished saves" + Off +
	       " never appear in the newest listing and do not count toward your score. They are not secret, "
	       "though: anyone who knows a save's id can still open it. That makes them handy for sharing: give "
	       "the id to the friends of your choice and only they will know where to look, while the save "
	       "stays out of everybody else's way.\n\n"
	       "To " +
	       On + "update a save" + Off +
	       " you have open, use the left half of the split save button: it re-uploads the field at once, "
	       "keeping the name, description and published state as they were. The right half opens this "
	       "dialog, where you can change the description and whether the save is published. Changing the "
	       "name here uploads an entirely new save instead, which starts without the comments, votes and tags "
	       "of the old one.\n\n"
	       "You can " +
	       On + "change the published state later" + Off +
	       " from the same place, for any save you own: open it, press the right half of the save button, "
	       "tick or untick the box and save. In the save browser your own saves can also be selected "
	       "together and unpublished or deleted in bulk.\n\n"
	       "A published save that is " +
	       On + "less than a week old" + Off +
	       " and quickly gains popularity reaches the front page by itself, where even more players will see "
	       "it. Moderators can also promote a save to the front page, or take one off it when it breaks the "
	       "upload rules.\n\n"
	       "You may " +
	       On + "re-upload a save" + Off +
	       " as often as you like. The server keeps a short history of its earlier versions, which you can "
	       "reach through the history item of the save's context menu in the browser, so an improvement that "
	       "went wrong never costs you the version that worked.";
}

// Built in the same way as the publishing notes, with On and Off around the ten rule headings
// only. The heading numbers are typed into the text, so adding, removing or moving a rule means
// renumbering the ones after it. Limits such as the 3 unrelated links are wording too; this
// function checks no save against them.
std::string SaveUploadRulesText()
{
	// Line feeds alone shape the layout. A rule's sentence that ends in one line feed puts its
	// first "- " item directly below, and the last item ends in two, which leaves an empty line
	// before the next heading; rule 5 shows the pattern with three items. A new last item must
	// take over the double line feed, and the former last item keeps just one. Rule 10 is followed
	// by the closing paragraph in the same run of literals, so no + stands between them.
	return "These rules keep the save browser a place worth visiting for everybody. Saves that follow them "
	       "will not be deleted or hidden by the moderators. Breaking them can bring you poor votes, get your "
	       "save unpublished, or have it removed from the front page, and repeated breaches can cost you the "
	       "right to upload at all. The rules may change over time as the community grows, so look back here "
	       "now and then.\n\n" +
	       On + "1. No image plotting." + Off +
	       " Do not upload saves whose pictures were plotted into the field by a program or script instead of "
	       "being drawn by hand. A converted photograph is not a creation of yours, however many particles it "
	       "takes.\n\n" +
	       On + "2. No self voting." + Off +
	       " Do not vote on a save more than once by way of extra accounts, and do not make accounts for that "
	       "purpose. Votes are meant to show what other players think of a save.\n\n" +
	       On + "3. No hateful content." + Off +
	       " Saves that attack people for their origin, beliefs, gender or anything else they are will be "
	       "removed, and so will saves that celebrate such attacks.\n\n" +
	       On + "4. No sexual content." + Off +
	       " Sexual drawings or other sexual content have no place in any save, published or not, and that "
	       "includes the save's name and description.\n\n" +
	       On + "5. Do not ask for votes." + Off +
	       " Let the save speak for itself; a good save finds its voters without being asked.\n"
	       "- No signs or arrows in the save that ask people to vote.\n"
	       "- A short thank-you to voters in the description is acceptable.\n"
	       "- Do not promise a better version in return for votes.\n\n" +
	       On + "6. Keep logos and signs few." + Off +
	       " A sign that names the author or explains how the save works is fine; a save covered in them is "
	       "not.\n"
	       "- Linking to more than 3 unrelated saves with link signs counts as advertising.\n"
	       "- No fake update or notification signs that pretend to come from the game.\n\n" +
	       On + "7. No excessive swearing or rude language." + Off +
	       " This goes for the save, its signs, its name and its description alike. Many of the players are "
	       "young, and all of them deserve a friendly place.\n\n" +
	       On + "8. No text-only saves." + Off +
	       " A save should show something happening in the simulation, not only words.\n"
	       "- Suggestions for new elements belong in the forum, not in a save.\n"
	       "- Art made only on the decoration layer is generally taken off the front page.\n\n" +
	       On + "9. Do not publish other people's work as your own." + Off +
	       " Building on someone else's save is welcome when you give them credit in the description, unless "
	       "the author has asked that nobody does so.\n"
	       "- If you only want to keep someone's save, make it a favourite instead of uploading a copy.\n"
	       "- A small change to a copied save does not make it yours.\n\n" +
	       On + "10. No saves made to slow the game down." + Off +
	       " Saves built only to make the simulation crawl, stall or stop will be removed. A large machine "
	       "that happens to be slow is fine; a trap for other players' computers is not.\n\n"
	       "If you find a save that breaks these rules, report it from its preview so the moderators can look "
	       "at it; reports are read by people, so say briefly what is wrong. When you report a save that was "
	       "copied from another, give the id of the save that was copied, so that the original author keeps "
	       "the credit for their work.";
}
